#pragma once

#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "game/street/ViewWithModel.h"

namespace game {

class SwipeTrailModel;

/// The glowing line that follows the finger across the street: an object carrying a trail renderer that
/// its model moves to the touch point every held frame.
///
/// Copied from its template by the pool under the swipe-trail root and bound to the one trail model the
/// game model makes; driven by that model, never by the engine.
class SwipeTrailView : public engine::ComponentOf<SwipeTrailView, ViewWithModel<SwipeTrailModel>> {
public:
    SwipeTrailView() = default;
    template <class V>
    void Fields(V& v) {
        ViewWithModel<SwipeTrailModel>::Fields(v);
        v(_trailRenderer);
    }

    /// The renderer set in the template, or else the first one on this object or below it.
    engine::TrailRenderer* GetTrailRenderer() const;
    void SetTrailRenderer(engine::TrailRenderer* renderer);

private:
    mutable engine::Ref<engine::TrailRenderer> _trailRenderer;
};

}  // namespace game
