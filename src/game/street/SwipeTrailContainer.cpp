/*
 * Builds a swipe trail in order: model, then view, then start.
 */
#include "game/street/SwipeTrailContainer.h"

#include "game/street/StreetScene.h"

namespace game {

SwipeTrailModel* SwipeTrailContainer::SpawnTrail() {
    return SpawnTrail(StreetScene::SwipeTrailContainer());
}

SwipeTrailModel* SwipeTrailContainer::SpawnTrail(engine::Transform* root) {
    SwipeTrailModel* trail = Create(true);
    if (trail->SpawnView(root, true, nullptr) == nullptr) {
        // The model was created before its view, so a failed spawn must take it back out.
        Remove(trail);
        return nullptr;
    }
    trail->Start();
    return trail;
}

}  // namespace game
