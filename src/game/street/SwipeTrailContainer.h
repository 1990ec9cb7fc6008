#pragma once

#include "game/street/ModelsContainer.h"
#include "game/street/SwipeTrailModel.h"

namespace game {

/// Holds the swipe trail. A registered model made by the loader; the game model asks it for the one trail
/// at its start.
class SwipeTrailContainer : public ModelsContainer<SwipeTrailModel> {
public:
    /// A new trail, initialised, with its view popped active under the swipe-trail root and started. Null
    /// (and nothing kept) when there is no trail template.
    SwipeTrailModel* SpawnTrail();
    /// The same under a given root.
    SwipeTrailModel* SpawnTrail(engine::Transform* root);
};

}  // namespace game
