/*
 * Turns a car driving into a trigger volume into spawn requests. `Init` files the spawn points
 * found below the object into one list per kind and arms a one-time ground drop. `OnTriggerEnter`
 * passes the layer of whatever came in to `OnEnter`, which drops the points if that is still
 * pending and, for the car layer alone, walks the lists and hands positions to the gate.
 */
#include "game/street/ZombieSpawnerView.h"

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Random.h"
#include "game/numbers/GameProgress.h"
#include "game/street/GameModelSpawnGate.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/SpawnPoint.h"

namespace game {

namespace zombie_spawner_detail {

// The live points of a list, in order: a point destroyed with its object is passed over.
std::vector<SpawnPoint*> Live(const std::vector<engine::Ref<SpawnPoint>>& points) {
    // Use the result at once and don't store it: these raw pointers don't notice a later
    // destruction the way the `Ref` entries do.
    std::vector<SpawnPoint*> live;
    live.reserve(points.size());
    for (const engine::Ref<SpawnPoint>& point : points) {
        if (SpawnPoint* alive = point.Get()) live.push_back(alive);
    }
    return live;
}

}  // namespace zombie_spawner_detail

void ZombieSpawnerView::Init() {
    std::vector<SpawnPoint*> found;
    GameObject().GetComponentsInChildren<SpawnPoint>(found, false);
    // Emptied first, so a second `Init` rebuilds the lists instead of entering every point twice.
    _spawnPoints.clear();
    _zombiePoints.clear();
    _giftPoints.clear();
    _hordePoints.clear();
    _bossSpawnPoints.clear();
    _propsSpawnPoints.clear();
    _lastHordePoint.Reset();
    for (SpawnPoint* point : found) {
        // A point of kind `None` lands in this list only: it is still dropped to the ground, but
        // no request uses it.
        _spawnPoints.emplace_back(point);
        switch (point->Type()) {
            case PointType::Zombie:
                _zombiePoints.emplace_back(point);
                break;
            case PointType::Gift:
                _giftPoints.emplace_back(point);
                break;
            case PointType::Horde:
                _hordePoints.emplace_back(point);
                break;
            case PointType::Boss:
                _bossSpawnPoints.emplace_back(point);
                break;
            case PointType::Prop:
                _propsSpawnPoints.emplace_back(point);
                break;
            case PointType::None:
                break;
        }
    }
    _initTrigger = true;
}

ISpawnGate& ZombieSpawnerView::Gate() const {
    if (_gate != nullptr) return *_gate;
    return GameModelSpawnGate::Instance();
}

void ZombieSpawnerView::OnTriggerEnter(engine::Component& otherCollider) {
    OnEnter(otherCollider.GameObject().Layer());
}

void ZombieSpawnerView::OnEnter(int otherLayer) {
    // Comes before the layer check and before any request, so the positions read below are those
    // left by `SetPosition`. The flag falls whatever the layer, so later entries skip the drop
    // until `Init` arms it again.
    if (_initTrigger) {
        GroundPoints();
        _initTrigger = false;
    }
    if (otherLayer != PhysicsLayers::CAR) return;

    ISpawnGate& gate = Gate();
    for (SpawnPoint* point : zombie_spawner_detail::Live(_zombiePoints))
        gate.SpawnZombie(point->Transform().Position());
    SpawnHorde(gate);
    // Every gift point asks; the first accepted gift restarts the gift timer, so the others are refused.
    for (SpawnPoint* point : zombie_spawner_detail::Live(_giftPoints))
        gate.SpawnGift(&point->Transform());
    for (SpawnPoint* point : zombie_spawner_detail::Live(_bossSpawnPoints))
        gate.SpawnBoss(point->Transform().Position());
    SpawnProps(gate);
}

void ZombieSpawnerView::GroundPoints() {
    for (SpawnPoint* point : zombie_spawner_detail::Live(_spawnPoints))
        point->SetPosition();
}

void ZombieSpawnerView::SpawnHorde(ISpawnGate& gate) {
    const std::vector<SpawnPoint*> points = zombie_spawner_detail::Live(_hordePoints);
    if (points.empty()) return;
    // Drawn from the live points only, after the empty case has returned. The result is used as an
    // index, so this counts on `Range` leaving out its upper bound.
    SpawnPoint* start = points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())))];
    _lastHordePoint = start;
    // The horde crosses to the first other point; with a single point it starts where it ends.
    SpawnPoint* end = start;
    // With three live points, a start at index 0 ends at index 1, while a start at index 1 or 2
    // ends at index 0; index 2 is never an end.
    for (SpawnPoint* point : points) {
        if (point != start) {
            end = point;
            break;
        }
    }
    gate.SpawnHorde(start->Transform().Position(), end->Transform().Position());
}

void ZombieSpawnerView::SpawnProps(ISpawnGate& gate) {
    GameProgress* timer = gate.PropSpawnTimer();
    // No timer, or one that hasn't completed, ends the step before any prop point is visited.
    if (timer == nullptr || !timer->IsCompleted()) return;
    for (SpawnPoint* point : zombie_spawner_detail::Live(_propsSpawnPoints))
        RequestPropSpawn(*point);
    timer->Reset();
}

void ZombieSpawnerView::RequestPropSpawn(SpawnPoint&) {
    // Props arrive with the prop container, which will spawn a kind drawn from the balance here.
}

}  // namespace game
