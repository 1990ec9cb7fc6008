/*
 * Runs the road as a strip of reused tiles. `Setup` records the layout, `Init` subscribes to the
 * tiles' reports, and a report may move the back tile to the front. Only the first, second and
 * last references follow the moves; `_tiles` keeps the order given to `Setup`.
 */
#include "game/street/MapView.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/street/MapModel.h"
#include "game/street/TileView.h"
#include "game/street/ZombieSpawnerView.h"

namespace game {

engine::Vector3 MapView::LastTilePos() const {
    const TileView* last = _lastTile.Get();
    return last != nullptr ? last->Transform().Position() : engine::Vector3::Zero();
}

void MapView::Setup(std::int32_t id, float tileDelta, std::vector<TileView*> tiles, engine::Transform* carSpawnPoint,
                    engine::Transform* garagePoint) {
    _id = id;
    _tileDelta = tileDelta;
    _tiles.clear();
    for (TileView* tile : tiles)
        _tiles.emplace_back(tile);
    _firstTile = tiles.size() > 0 ? tiles[0] : nullptr;
    _secondTile = tiles.size() > 1 ? tiles[1] : nullptr;
    _lastTile = tiles.empty() ? nullptr : tiles.back();
    _carSpawnPoint = carSpawnPoint;
    _garagePoint = garagePoint;
}

void MapView::Init(engine::Transform* parent) {
    std::vector<ZombieSpawnerView*> spawners;
    GameObject().GetComponentsInChildren<ZombieSpawnerView>(spawners, false);
    _zombieSpawnerViews.clear();
    for (ZombieSpawnerView* spawner : spawners) {
        _zombieSpawnerViews.emplace_back(spawner);
        spawner->Init();
    }
    _tileSubscriptions.clear();
    for (const engine::Ref<TileView>& ref : _tiles) {
        TileView* tile = ref.Get();
        if (tile == nullptr) continue;
        tile->Init();
        _tileSubscriptions.emplace_back(tile->CarPassed, [this](TileView* passed) { TileCarPassed(passed); });
    }
    Transform().SetParent(parent, true);
}

void MapView::TileCarPassed(TileView* tile) {
    // With tiles at z 0, 20, 40 and 60 and a delta of 20, entering the one at 40 moves the first
    // to 80; the one at 20 becomes first and the one at 40 second. A repeated report from 40 then
    // changes nothing.
    if (tile == nullptr || tile == _firstTile.Get() || tile == _secondTile.Get()) return;
    TileView* first = _firstTile.Get();
    TileView* last = _lastTile.Get();
    if (first == nullptr || last == nullptr) return;
    engine::Vector3 ahead = last->Transform().Position();
    // Measured from the last tile's present position, so the strip stays joined after
    // `ReturnTiles`.
    ahead.z += _tileDelta;
    first->Transform().SetPosition(ahead);
    _lastTile = first;
    // Must precede the next line, which overwrites the second tile.
    _firstTile = _secondTile;
    _secondTile = tile;
}

void MapView::ReturnTiles(float delta) {
    for (const engine::Ref<TileView>& ref : _tiles) {
        if (TileView* tile = ref.Get()) tile->Return(delta);
    }
}

void MapView::SetSpawnGate(ISpawnGate* gate) {
    std::vector<ZombieSpawnerView*> spawners;
    // Inactive spawners are included, unlike in `Init`, so one activated later already has the
    // gate.
    GameObject().GetComponentsInChildren<ZombieSpawnerView>(spawners, true);
    for (ZombieSpawnerView* spawner : spawners)
        spawner->SetGate(gate);
}

}  // namespace game
