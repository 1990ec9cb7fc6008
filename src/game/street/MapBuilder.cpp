#include "game/street/MapBuilder.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/street/GameResources.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/SpawnPoint.h"
#include "game/street/StreetPalette.h"
#include "game/street/StreetTemplate.h"
#include "game/street/TileView.h"
#include "game/street/ZombieSpawnerView.h"

namespace game {

namespace map_builder_detail {

// Decor across the street, from the road's edge outwards: sidewalks, then a row of facade blocks.
constexpr float SIDEWALK_WIDTH = 2.0f;
constexpr float SIDEWALK_HEIGHT = 0.15f;
constexpr float FACADE_DEPTH = 7.0f;
constexpr float FACADE_HEIGHT = 6.0f;

engine::GameObject& Child(engine::Scene& scene, std::string name, engine::Transform& parent,
                          engine::Vector3 localPosition, int layer = PhysicsLayers::DEFAULT) {
    engine::GameObject& object = scene.CreateGameObject(std::move(name), &parent);
    object.SetLayer(layer);
    object.Transform().SetLocalPosition(localPosition);
    return object;
}

// A shape of the catalogue, drawn at the object's scale in the given colours (the road is a unit square, so
// the object's scale is its size).
engine::MeshRenderer& Paint(engine::GameObject& object, const char* meshKey, engine::Vector3 size,
                            std::vector<engine::Color> colours) {
    object.Transform().SetLocalScale(size);
    object.AddComponent<engine::MeshFilter>(GameResources::GetMesh(meshKey));
    return object.AddComponent<engine::MeshRenderer>(std::move(colours));
}

// A decor piece authored at its own size, stretched so that its bounds fill the block the street asks for.
engine::MeshRenderer& PaintFitted(engine::GameObject& object, const char* meshKey, engine::Vector3 size,
                                  std::vector<engine::Color> colours) {
    std::shared_ptr<const engine::Mesh> mesh = GameResources::GetMesh(meshKey);
    engine::Vector3 scale = size;
    if (mesh && !mesh->Bounds.IsEmpty()) {
        const engine::Vector3 authored = mesh->Bounds.Size();
        scale = {authored.x > 0.0f ? size.x / authored.x : size.x, authored.y > 0.0f ? size.y / authored.y : size.y,
                 authored.z > 0.0f ? size.z / authored.z : size.z};
    }
    object.Transform().SetLocalScale(scale);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    return object.AddComponent<engine::MeshRenderer>(std::move(colours));
}

// The road and the sidewalks lie flat under everything that stands or walks on them, so they are drawn
// first whatever their depth.
constexpr int FLAT_GROUND_ORDER = -1;

void BuildDecor(engine::Scene& scene, engine::Transform& tile, const StreetTemplate& street,
                const StreetPalette& palette) {
    const float half = street.TileWidth / 2.0f;
    const float middle = street.TileLength / 2.0f;
    for (float side : {-1.0f, 1.0f}) {
        const char* name = side < 0.0f ? "SidewalkLeft" : "SidewalkRight";
        engine::GameObject& sidewalk = Child(scene, name, tile, {side * (half - SIDEWALK_WIDTH / 2.0f), 0.0f, middle});
        PaintFitted(sidewalk, "Sidewalk", {SIDEWALK_WIDTH, SIDEWALK_HEIGHT, street.TileLength}, {palette.Sidewalk})
            .SortingOrder = FLAT_GROUND_ORDER;
        engine::GameObject& facade = Child(scene, side < 0.0f ? "FacadeLeft" : "FacadeRight", tile,
                                           {side * (half + FACADE_DEPTH / 2.0f), 0.0f, middle});
        PaintFitted(facade, "Facade", {FACADE_DEPTH, FACADE_HEIGHT, street.TileLength},
                    {palette.Facade, palette.Window, palette.Ground});
    }
}

void BuildSpawner(engine::Scene& scene, engine::Transform& tile, const StreetPattern& pattern) {
    engine::GameObject& object = Child(scene, "Spawner", tile, engine::Vector3::Zero(), PhysicsLayers::SPAWNER);
    const engine::Vector3 min = MapBuilder::SPAWNER_MIN;
    const engine::Vector3 max = MapBuilder::SPAWNER_MAX;
    object.AddComponent<engine::BoxCollider>((min + max) * 0.5f, max - min, true);
    object.AddComponent<ZombieSpawnerView>();
    std::vector<int> counts(6, 0);
    for (const StreetPoint& point : pattern.Points) {
        const auto kind = static_cast<std::size_t>(point.Type);
        const std::string name = "SpawnPoint " + std::string(PointTypeKey(point.Type)) + " " +
                                 std::to_string(kind < counts.size() ? ++counts[kind] : 0);
        engine::GameObject& child = Child(scene, name, object.Transform(), point.Position);
        child.AddComponent<SpawnPoint>(point.Type);
    }
}

TileView& BuildTile(engine::Scene& scene, engine::Transform& root, const StreetTemplate& street, std::size_t index,
                    const StreetPalette& palette) {
    const StreetTile& tile = street.Tiles[index];
    engine::GameObject& object = Child(scene, "Tile " + std::to_string(index + 1), root, tile.Position);
    const float length = street.TileLength;
    const float width = street.TileWidth;

    // The trigger covers the whole tile, so the car is reported the moment it crosses onto it.
    const float bottom = MapBuilder::TILE_TRIGGER_BOTTOM;
    const float top = MapBuilder::TILE_TRIGGER_TOP;
    object.AddComponent<engine::BoxCollider>(engine::Vector3(0.0f, (bottom + top) / 2.0f, length / 2.0f),
                                             engine::Vector3(width, top - bottom, length), true);
    TileView& view = object.AddComponent<TileView>();

    // The road surface is the tile's visual object: its scale is the tile's width and length.
    engine::GameObject& model = Child(scene, "Model", object.Transform(), {0.0f, 0.0f, length / 2.0f});
    Paint(model, "Road", {width, 1.0f, length}, {palette.Road, palette.Line}).SortingOrder = FLAT_GROUND_ORDER - 1;
    view.SetModel(&model.Transform());

    // The ground reaches under the facades too, so the horde ends beside the road find it.
    const float groundWidth = width + 2.0f * FACADE_DEPTH;
    engine::GameObject& ground =
        Child(scene, "Ground", object.Transform(), {0.0f, -MapBuilder::GROUND_THICKNESS / 2.0f, length / 2.0f},
              PhysicsLayers::GROUND);
    ground.AddComponent<engine::BoxCollider>(engine::Vector3::Zero(),
                                             engine::Vector3(groundWidth, MapBuilder::GROUND_THICKNESS, length), false);

    BuildDecor(scene, object.Transform(), street, palette);
    if (const StreetPattern* pattern = street.FindPattern(tile.Pattern))
        BuildSpawner(scene, object.Transform(), *pattern);
    return view;
}

}  // namespace map_builder_detail

MapView& MapBuilder::Build(engine::Scene& scene, const StreetTemplate& street, engine::Transform* parent) {
    const StreetPalette* palette = StreetPalette::Find(street.Palette);
    if (palette == nullptr) palette = &StreetPalette::All().front();

    engine::GameObject& root = scene.CreateGameObject("loc-" + std::to_string(street.Id), parent);
    std::vector<TileView*> tiles;
    for (std::size_t i = 0; i < street.Tiles.size(); ++i)
        tiles.push_back(&map_builder_detail::BuildTile(scene, root.Transform(), street, i, *palette));

    engine::GameObject& carSpawn =
        map_builder_detail::Child(scene, "CarSpawnPoint", root.Transform(), street.CarSpawnPoint);
    engine::GameObject& garage = map_builder_detail::Child(scene, "GaragePoint", root.Transform(), street.GaragePoint);

    // The path nodes stand as named places; their links are part of the street template.
    engine::GameObject& nodes =
        map_builder_detail::Child(scene, "PathNodes", root.Transform(), engine::Vector3::Zero());
    for (const StreetWayPoint& node : street.WayPoints)
        map_builder_detail::Child(scene, node.Id, nodes.Transform(), node.Position);

    MapView& view = root.AddComponent<MapView>();
    view.Setup(street.Id, street.TileLength, tiles, &carSpawn.Transform(), &garage.Transform());
    return view;
}

}  // namespace game
