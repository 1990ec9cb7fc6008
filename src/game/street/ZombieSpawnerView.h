#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/street/BaseView.h"

namespace game {

class ISpawnGate;
class SpawnPoint;

/// A trigger volume along the street with spawn points under it. When the car enters it, it asks the game
/// for zombies at its zombie points, a horde across the street, a gift, the boss and props, through its
/// gate (the game model unless a test sets another).
///
/// Owned by its scene object, a child of a road tile, so it travels with the tile when the road recycles
/// it. `Init` runs once when the street view starts (`MapView::Init`); the engine's trigger report drives
/// the rest.
class ZombieSpawnerView : public engine::ComponentOf<ZombieSpawnerView, BaseView> {
public:
    /// No editor fields of its own: the points are collected when the spawner inits, the gate set by its map.
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
    }

    /// Collects the active spawn points below the spawner, sorted by kind in the order found.
    void Init() override;

    /// The gate requests go through; null means the running game's (`GameModelSpawnGate`).
    void SetGate(ISpawnGate* gate) { _gate = gate; }

    /// What the engine reports when a collider enters the volume, with the layer of the other side: the
    /// first entry of anything grounds the points; only the car (layer 8) spawns.
    void OnEnter(int otherLayer);

    /// Whether the points still wait to be dropped to the ground.
    bool PointsPending() const { return _initTrigger; }
    const std::vector<engine::Ref<SpawnPoint>>& ZombiePoints() const { return _zombiePoints; }
    const std::vector<engine::Ref<SpawnPoint>>& HordePoints() const { return _hordePoints; }
    const std::vector<engine::Ref<SpawnPoint>>& GiftPoints() const { return _giftPoints; }
    const std::vector<engine::Ref<SpawnPoint>>& BossPoints() const { return _bossSpawnPoints; }
    const std::vector<engine::Ref<SpawnPoint>>& PropPoints() const { return _propsSpawnPoints; }
    /// The horde start picked at the last horde request, or null.
    SpawnPoint* LastHordePoint() const { return _lastHordePoint.Get(); }

protected:
    void OnTriggerEnter(engine::Component& otherCollider) override;

private:
    ISpawnGate& Gate() const;
    void GroundPoints();
    void SpawnHorde(ISpawnGate& gate);
    void SpawnProps(ISpawnGate& gate);
    /// Props arrive with the prop container; until then the request for one is made here and goes nowhere.
    void RequestPropSpawn(SpawnPoint& point);

    std::vector<engine::Ref<SpawnPoint>> _spawnPoints;
    std::vector<engine::Ref<SpawnPoint>> _zombiePoints;
    std::vector<engine::Ref<SpawnPoint>> _giftPoints;
    std::vector<engine::Ref<SpawnPoint>> _hordePoints;
    std::vector<engine::Ref<SpawnPoint>> _bossSpawnPoints;
    std::vector<engine::Ref<SpawnPoint>> _propsSpawnPoints;
    engine::Ref<SpawnPoint> _lastHordePoint;
    bool _initTrigger = true;
    ISpawnGate* _gate = nullptr;
};

}  // namespace game
