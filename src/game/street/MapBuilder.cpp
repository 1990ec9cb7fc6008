#include "game/street/MapBuilder.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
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

// Decor across the street, from the road's edge outwards: the sidewalk, the ground beyond it, and the
// street's own pieces. The follow camera shows about 6.2 units either side of the middle, so what should
// be seen while driving stands on the sidewalk's outer part or leans out over it; the buildings behind
// come into view when the camera zooms out for a boss.
constexpr float ROAD_HALF_WIDTH = 5.0f;
constexpr float SIDEWALK_HEIGHT = 0.15f;
constexpr float FACADE_DEPTH = 7.0f;
constexpr float FACADE_HEIGHT = 6.0f;

// The road lies under everything; the sidewalks and ground patches lie on it; shadows (authored at -1 in
// the templates) lie on both. Flat pieces keep these whatever their depth, since their long triangles
// reach nearer the camera than what stands on them.
constexpr int ROAD_ORDER = -3;
constexpr int GROUND_ORDER = -2;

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

/// Places the decor of one side of one tile. Pieces are modelled for the right side; on the left they turn
/// half a turn about the vertical, so their road side faces the road again, and run half a tile out of step
/// with the right side so the two sides do not mirror each other.
class DecorSide {
public:
    DecorSide(engine::Scene& scene, engine::Transform& tile, float side, float tileLength)
        : _scene(scene), _tile(tile), _side(side), _tileLength(tileLength) {}

    bool Left() const { return _side < 0.0f; }
    const char* Suffix() const { return Left() ? "Left" : "Right"; }

    /// A piece at `x` out from the middle and `z` along the tile (shifted for the left side).
    engine::GameObject& Place(const std::string& name, const char* meshKey, float x, float z,
                              std::vector<engine::Color> colours = {}) {
        engine::GameObject& object =
            Child(_scene, name + Suffix() + " " + std::to_string(++_count), _tile, {_side * x, 0.0f, Along(z)});
        if (Left()) object.Transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        object.AddComponent<engine::MeshFilter>(GameResources::GetMesh(meshKey));
        object.AddComponent<engine::MeshRenderer>(std::move(colours));
        return object;
    }

    /// A flat stretch of ground from `fromX` to `toX` out from the middle, over the tile's whole length.
    engine::MeshRenderer& Ground(const char* name, const char* meshKey, float fromX, float toX, float height,
                                 std::vector<engine::Color> colours) {
        engine::GameObject& object = Child(_scene, std::string(name) + Suffix(), _tile,
                                           {_side * (fromX + toX) * 0.5f, 0.0f, _tileLength * 0.5f});
        engine::MeshRenderer& renderer =
            PaintFitted(object, meshKey, {toX - fromX, height, _tileLength}, std::move(colours));
        renderer.SortingOrder = GROUND_ORDER;
        return renderer;
    }

    /// The main building of the side, named as the street's facade: at its authored size, or stretched to
    /// `size` when one is given.
    engine::MeshRenderer& Facade(const char* meshKey, float x, float z, std::vector<engine::Color> colours,
                                 std::optional<engine::Vector3> size = std::nullopt) {
        engine::GameObject& object =
            Child(_scene, std::string("Facade") + Suffix(), _tile, {_side * x, 0.0f, Along(z)});
        if (Left()) object.Transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        if (size) return PaintFitted(object, meshKey, *size, std::move(colours));
        object.AddComponent<engine::MeshFilter>(GameResources::GetMesh(meshKey));
        return object.AddComponent<engine::MeshRenderer>(std::move(colours));
    }

private:
    float Along(float z) const {
        if (!Left()) return z;
        const float shifted = z + _tileLength * 0.5f;
        return shifted >= _tileLength ? shifted - _tileLength : shifted;
    }

    engine::Scene& _scene;
    engine::Transform& _tile;
    float _side;
    float _tileLength;
    int _count = 0;
};

engine::Color Lighter(engine::Color color, float by) {
    return engine::Color::Lerp(color, engine::Color::White(), by);
}

// Pastel houses behind white picket fences and lawns, trees leaning over the pavement, letter boxes.
void BuildSuburb(DecorSide& side, const StreetPalette& palette, float half, float length) {
    constexpr float SIDEWALK_OUTER = 5.8f;
    side.Ground("Sidewalk", "Sidewalk", ROAD_HALF_WIDTH, SIDEWALK_OUTER, SIDEWALK_HEIGHT, {palette.Sidewalk});
    side.Ground("Lawn", "GroundPatch", SIDEWALK_OUTER, half + FACADE_DEPTH, 0.0f,
                {palette.Ground, Lighter(palette.Ground, 0.08f)});
    const float third = length / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const float z = third * (static_cast<float>(i) + 0.5f);
        const std::vector<engine::Color> walls{i == 1 ? palette.Facade : palette.Accents[static_cast<std::size_t>(i)],
                                               palette.Window};
        if (i == 1)
            side.Facade("House", 10.5f, z, walls);
        else
            side.Place("House", "House", 10.5f, z, walls);
        side.Place("Fence", "PicketFence", 6.0f, z);
    }
    // Hedges fill the gaps between the fences, and trees stand on the lawn's edge with their crowns over
    // the pavement.
    for (const float z : {0.0f, third, 2.0f * third})
        side.Place("Hedge", "Hedge", 6.1f, z);
    for (const float z : {third, 2.0f * third})
        side.Place("Tree", "Tree", 6.1f, z);
    side.Place("Mailbox", "Mailbox", 5.6f, third * 0.5f - 2.6f, {palette.Accents[3]});
}

// Grey towers, neon shop signs reaching out over the pavement, street lamps over the kerb.
void BuildDowntown(DecorSide& side, const StreetPalette& palette, float half, float length) {
    side.Ground("Sidewalk", "Sidewalk", ROAD_HALF_WIDTH, half, SIDEWALK_HEIGHT, {palette.Sidewalk});
    side.Ground("Lot", "GroundPatch", half, half + FACADE_DEPTH, 0.0f, {palette.Ground, palette.Ground});
    side.Facade("Tower", 10.5f, length * 0.25f, {palette.Facade, palette.Window});
    side.Place("Tower", "Tower", 10.5f, length * 0.75f, {Lighter(palette.Facade, 0.12f), palette.Window});
    for (int i = 0; i < 4; ++i) {
        const float z = length * (static_cast<float>(i) + 0.5f) / 4.0f;
        side.Place("Sign", "NeonSign", 6.9f, z, {palette.Accents[static_cast<std::size_t>(i)]});
    }
    side.Place("Lamp", "LampPost", 6.0f, 0.5f);
}

// Rusty sheds behind chain-link fences topped with barbed wire, and clusters of oil drums.
void BuildIndustrial(DecorSide& side, const StreetPalette& palette, float half, float length) {
    constexpr float SIDEWALK_OUTER = 6.0f;
    side.Ground("Sidewalk", "Sidewalk", ROAD_HALF_WIDTH, SIDEWALK_OUTER, SIDEWALK_HEIGHT, {palette.Sidewalk});
    side.Ground("Yard", "GroundPatch", SIDEWALK_OUTER, half + FACADE_DEPTH, 0.0f,
                {palette.Ground, Lighter(palette.Ground, 0.06f)});
    side.Facade("Shed", 10.0f, length * 0.25f, {palette.Facade});
    side.Place("Shed", "Shed", 10.0f, length * 0.7f, {Lighter(palette.Facade, 0.1f)});
    constexpr float SEGMENT = 4.0f;
    for (float z = SEGMENT * 0.5f; z < length; z += SEGMENT)
        side.Place("Fence", "ChainFence", 5.95f, z);
    // Drums stand in small groups on the pavement, each group in its own mix of colours.
    const struct {
        float x;
        float z;
    } drums[] = {{5.4f, 5.0f}, {5.5f, 5.7f}, {5.45f, 13.6f}, {5.4f, 17.2f}, {5.5f, 17.9f}, {5.45f, 18.6f}};
    std::size_t colour = 0;
    for (const auto& drum : drums)
        side.Place("Drum", "OilBarrel", drum.x, drum.z, {palette.Accents[colour++ % palette.Accents.size()]});
}

// A night market: dark blocks with warm windows, stalls whose awnings reach over the pavement. The
// lantern strings across the street are the tile's, not a side's.
void BuildNight(DecorSide& side, const StreetPalette& palette, float half, float length) {
    constexpr float SIDEWALK_OUTER = 6.0f;
    side.Ground("Sidewalk", "Sidewalk", ROAD_HALF_WIDTH, SIDEWALK_OUTER, SIDEWALK_HEIGHT, {palette.Sidewalk});
    side.Ground("Ground", "GroundPatch", SIDEWALK_OUTER, half + FACADE_DEPTH, 0.0f,
                {palette.Ground, Lighter(palette.Ground, 0.05f)});
    side.Facade("Facade", half + FACADE_DEPTH * 0.5f + 1.5f, length * 0.5f,
                {palette.Facade, palette.Window, Lighter(palette.Ground, 0.1f)},
                engine::Vector3{FACADE_DEPTH, FACADE_HEIGHT, length});
    for (int i = 0; i < 3; ++i) {
        const float z = length * (static_cast<float>(i) + 0.5f) / 3.0f;
        side.Place("Stall", "Stall", 6.9f, z,
                   {engine::MeshRenderer::USE_MESH_COLOR, palette.Accents[static_cast<std::size_t>(i)]});
    }
}

void BuildDecor(engine::Scene& scene, engine::Transform& tile, const StreetTemplate& street,
                const StreetPalette& palette) {
    const float half = street.TileWidth / 2.0f;
    const float length = street.TileLength;
    for (float sideSign : {-1.0f, 1.0f}) {
        DecorSide side(scene, tile, sideSign, length);
        switch (palette.Decor) {
            case StreetDecor::Suburb:
                BuildSuburb(side, palette, half, length);
                break;
            case StreetDecor::Downtown:
                BuildDowntown(side, palette, half, length);
                break;
            case StreetDecor::Industrial:
                BuildIndustrial(side, palette, half, length);
                break;
            case StreetDecor::Night:
                BuildNight(side, palette, half, length);
                break;
        }
    }
    if (palette.Decor == StreetDecor::Night) {
        int index = 0;
        for (const float z : {length * 0.25f, length * 0.75f}) {
            engine::GameObject& lanterns = Child(scene, "Lanterns " + std::to_string(++index), tile, {0.0f, 0.0f, z});
            lanterns.AddComponent<engine::MeshFilter>(GameResources::GetMesh("LanternString"));
            lanterns.AddComponent<engine::MeshRenderer>();
        }
    }
}

// One spawner: its trigger strip at `strip` along the tile, with the pattern's points of that strip under it.
void BuildSpawner(engine::Scene& scene, engine::Transform& tile, const StreetPattern& pattern, float strip,
                  const std::string& name) {
    engine::GameObject& object = Child(scene, name, tile, engine::Vector3(0.0f, 0.0f, strip), PhysicsLayers::SPAWNER);
    const engine::Vector3 min = MapBuilder::SPAWNER_MIN;
    const engine::Vector3 max = MapBuilder::SPAWNER_MAX;
    object.AddComponent<engine::BoxCollider>((min + max) * 0.5f, max - min, true);
    object.AddComponent<ZombieSpawnerView>();
    std::vector<int> counts(6, 0);
    for (const StreetPoint& point : pattern.Points) {
        if (point.Strip != strip) continue;
        const auto kind = static_cast<std::size_t>(point.Type);
        const std::string pointName = "SpawnPoint " + std::string(PointTypeKey(point.Type)) + " " +
                                      std::to_string(kind < counts.size() ? ++counts[kind] : 0);
        const engine::Vector3 local(point.Position.x, point.Position.y, point.Position.z - strip);
        engine::GameObject& child = Child(scene, pointName, object.Transform(), local);
        child.AddComponent<SpawnPoint>(point.Type);
    }
}

// The pattern's spawners in the order their strips first come in it: the first is "Spawner", the others
// "Spawner 2", "Spawner 3" …
void BuildSpawners(engine::Scene& scene, engine::Transform& tile, const StreetPattern& pattern) {
    std::vector<float> strips;
    for (const StreetPoint& point : pattern.Points) {
        if (std::find(strips.begin(), strips.end(), point.Strip) == strips.end()) strips.push_back(point.Strip);
    }
    if (strips.empty()) strips.push_back(0.0f);
    for (std::size_t i = 0; i < strips.size(); ++i)
        BuildSpawner(scene, tile, pattern, strips[i], i == 0 ? "Spawner" : "Spawner " + std::to_string(i + 1));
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
    Paint(model, "Road", {width, 1.0f, length}, {palette.Road, palette.Line}).SortingOrder = ROAD_ORDER;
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
        BuildSpawners(scene, object.Transform(), *pattern);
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
