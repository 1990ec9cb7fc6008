#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MapView;
struct StreetTemplate;

/// Builds the object tree of a street view from a read street file: the root `MapView`, one `TileView`
/// per tile with its trigger over the tile and its ground slab (layer 14), one `ZombieSpawnerView` per tile
/// with its trigger strip and typed `SpawnPoint`s, the car spawn and garage points, the path nodes, and the
/// road and sidewalks, and the decor of the street's palette (houses and lawns, towers and shop signs,
/// sheds and fences, or stalls and lantern strings), the same on every tile so recycled tiles match.
///
/// Stateless. The tree belongs to the scene; the caller starts the view (`MapView::Init`).
class MapBuilder {
public:
    /// The spawner's trigger strip, local to its tile: across the whole street, just past the tile's start.
    static constexpr engine::Vector3 SPAWNER_MIN{-7.0f, -1.0f, 0.0f};
    static constexpr engine::Vector3 SPAWNER_MAX{7.0f, 3.0f, 1.5f};
    /// The tile trigger reaches from below the ground to above any car.
    static constexpr float TILE_TRIGGER_BOTTOM = -1.0f;
    static constexpr float TILE_TRIGGER_TOP = 3.0f;
    /// The ground slab's thickness; its top is the tile's y.
    static constexpr float GROUND_THICKNESS = 0.5f;

    /// Builds the street under `parent` (null: the scene's top level), active, and returns its view.
    static MapView& Build(engine::Scene& scene, const StreetTemplate& street, engine::Transform* parent = nullptr);
};

}  // namespace game
