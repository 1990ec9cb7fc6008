#pragma once

#include "engine/core/Vector3.h"
#include "game/street/ModelWithView.h"
#include "game/street/SwipeTrailView.h"

namespace game {

/// The swipe trail's model: puts the trail where the finger is and carries it across the street's return
/// without drawing a line over the jump.
///
/// Made once by the game model through `SwipeTrailContainer::SpawnTrail` and owned by that container; the
/// input model moves it every frame the finger is held.
class SwipeTrailModel : public ModelWithView<SwipeTrailView> {
public:
    /// Puts the trail's head at this world position.
    void Move(engine::Vector3 world);
    /// The street's return: the trail jumps back by `delta` along z with its line cleared and its renderer
    /// off during the jump, so no streak crosses the street.
    void Return(float delta);
};

}  // namespace game
