/*
 * Hands out the points of a formation that still exist and turns the formation on the spot.
 */
#include "game/street/HordeView.h"

#include "engine/scene/Transform.h"
#include "game/street/HordeModel.h"

namespace game {

std::vector<engine::Transform*> HordeView::ZombiePoints() const {
    std::vector<engine::Transform*> points;
    for (const engine::Ref<engine::Transform>& ref : _zombiePoints) {
        if (engine::Transform* point = ref.Get()) points.push_back(point);
    }
    return points;
}

void HordeView::AddZombiePoint(engine::Transform* point) {
    if (point != nullptr) _zombiePoints.emplace_back(point);
}

void HordeView::LookAtHorizontal(engine::Vector3 worldPoint) {
    engine::Transform& transform = Transform();
    const engine::Vector3 position = transform.Position();
    const float dx = worldPoint.x - position.x;
    const float dz = worldPoint.z - position.z;
    // A target straight above, below or at the view gives no direction, so the rotation stays. The
    // limit is squared: 1e-12 means a millionth of a unit.
    if (dx * dx + dz * dz <= 1e-12f) return;
    transform.LookAt({worldPoint.x, position.y, worldPoint.z});
}

}  // namespace game
