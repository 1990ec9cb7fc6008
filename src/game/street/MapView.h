#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/street/TileView.h"
#include "game/street/ViewWithModel.h"
#include "game/street/ZombieSpawnerView.h"

namespace game {

class ISpawnGate;
class MapModel;

/// The street on screen: its road tiles, the spawners they carry, and the car's spawn and garage points.
/// The road is endless: when the car enters a tile beyond the two at the back, the backmost tile jumps
/// ahead of the frontmost, spawners and all.
///
/// Owned by its scene object, which `MapBuilder` builds and `MapModel` destroys as a whole (a street view
/// is never pooled). `Init` runs once, right after the build; the tiles' trigger reports do the rest.
class MapView : public engine::ComponentOf<MapView, ViewWithModel<MapModel>> {
public:
    MapView() = default;
    template <class V>
    void Fields(V& v) {
        ViewWithModel<MapModel>::Fields(v);
        v(_id);
        v(_tiles);
        v(_firstTile);
        v(_secondTile);
        v(_lastTile);
        v(_tileDelta);
        v(_zombieSpawnerViews);
        v(_carSpawnPoint);
        v(_garagePoint);
    }

    std::int32_t Id() const { return _id; }
    engine::Transform* CarSpawnPoint() const { return _carSpawnPoint.Get(); }
    engine::Transform* GaragePoint() const { return _garagePoint.Get(); }
    /// The world position of the frontmost tile (zero when the view has no tiles).
    engine::Vector3 LastTilePos() const;
    float TileDelta() const { return _tileDelta; }

    /// The layout, set by the builder before `Init`: `tiles` back to front, so the first two are the
    /// back of the strip and the last one its front.
    void Setup(std::int32_t id, float tileDelta, std::vector<TileView*> tiles, engine::Transform* carSpawnPoint,
               engine::Transform* garagePoint);

    /// The pool's hook; a street view is never pooled, so only `Init(parent)` starts it.
    using BaseView::Init;
    /// Starts the street: every active spawner below the view is initialised, every tile reports to
    /// `TileCarPassed`, and the view moves under `parent` keeping its world placement.
    void Init(engine::Transform* parent);

    /// The endless road: entering the first or second tile changes nothing; entering any other moves the
    /// first tile to one tile length ahead of the last.
    void TileCarPassed(TileView* tile);

    /// The street's return: every tile's world z decreases by `delta`.
    void ReturnTiles(float delta);

    /// Hands every spawner of the street the gate it asks through (null: the running game's).
    void SetSpawnGate(ISpawnGate* gate);

    const std::vector<engine::Ref<TileView>>& Tiles() const { return _tiles; }
    const std::vector<engine::Ref<ZombieSpawnerView>>& Spawners() const { return _zombieSpawnerViews; }
    TileView* FirstTile() const { return _firstTile.Get(); }
    TileView* SecondTile() const { return _secondTile.Get(); }
    TileView* LastTile() const { return _lastTile.Get(); }

private:
    std::int32_t _id = 0;
    std::vector<engine::Ref<TileView>> _tiles;
    engine::Ref<TileView> _firstTile;
    engine::Ref<TileView> _secondTile;
    engine::Ref<TileView> _lastTile;
    float _tileDelta = 0.0f;
    std::vector<engine::Ref<ZombieSpawnerView>> _zombieSpawnerViews;
    engine::Ref<engine::Transform> _carSpawnPoint;
    engine::Ref<engine::Transform> _garagePoint;
    std::vector<engine::Event<TileView*>::Subscription> _tileSubscriptions;
};

}  // namespace game
