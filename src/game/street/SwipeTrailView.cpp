/*
 * Keeps the trail renderer behind a cached reference that is filled on first use.
 */
#include "game/street/SwipeTrailView.h"

#include "game/street/SwipeTrailModel.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

engine::TrailRenderer* SwipeTrailView::GetTrailRenderer() const {
    if (engine::TrailRenderer* renderer = _trailRenderer.Get()) return renderer;
    engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr) return nullptr;
    engine::TrailRenderer* found = owner->GetComponentInChildren<engine::TrailRenderer>(true);
    // Only a hit is kept: after a miss the reference stays empty, so the next call searches again.
    if (found != nullptr) _trailRenderer = found;
    return found;
}

void SwipeTrailView::SetTrailRenderer(engine::TrailRenderer* renderer) {
    _trailRenderer = renderer;
}

}  // namespace game
