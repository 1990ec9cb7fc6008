/*
 * Snaps a spawn point to the ground with one downward raycast, leaving it in place when there is
 * no physics world or no hit.
 */
#include "game/street/SpawnPoint.h"

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameBalance.h"
#include "game/street/PhysicsLayers.h"

namespace game {

bool SpawnPoint::SetPosition() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::For(GameObject().Scene());
    if (world == nullptr) return false;
    engine::Transform& transform = Transform();
    const engine::Vector3 position = transform.Position();
    const engine::Ray ray(position + engine::Vector3::Up() * GROUND_RAY_LIFT, engine::Vector3::Down());
    // The lift is added to the length, so the ray still reaches the full 100 units below the
    // point.
    const auto hit = world->Raycast(ray, GROUND_RAY_LENGTH + GROUND_RAY_LIFT, PhysicsLayers::GROUND_MASK);
    if (!hit) return false;
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const float deltaY = balance ? balance->SpawnPointDeltaY : 0.0f;
    transform.SetPosition(hit->point + engine::Vector3::Up() * deltaY);
    return true;
}

}  // namespace game
