#include "content/meshes/StreetMeshRecipes.h"

#include <cmath>
#include <string>

#include "content/meshes/DrumMesh.h"
#include "engine/render/MeshBuilder.h"

namespace content {

namespace street_mesh_detail {

using engine::Color;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

constexpr Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return Color::FromRgb(rgb, alpha);
}

constexpr Color TROUSERS = Rgb(0x3A3A44);
constexpr float SHADOW_ALPHA = 0.35f;
constexpr Color EYES = Rgb(0x8B1A1A);

/// What a kind wears over the shared body.
enum class ZombieCut { Plain, TornShirt, Hoodie, HazardVest, NeonJacket };

struct ZombieLook {
    const char* key;
    Color skin;
    Color shirt;
    /// The third kind wears a hard hat; the others show their trousers in the accent slot.
    bool hardHat;
    Color accent;
    ZombieCut cut;
};

constexpr ZombieLook ZOMBIES[] = {
    {"Zombie_First", Rgb(0x7FA35B), Rgb(0x8C6A4F), false, TROUSERS, ZombieCut::TornShirt},
    {"Zombie_Second", Rgb(0x9DB7B5), Rgb(0x5A4F7C), false, TROUSERS, ZombieCut::Hoodie},
    {"Zombie_Third", Rgb(0xA8B06A), Rgb(0xE08A2E), true, Rgb(0xE8C82E), ZombieCut::HazardVest},
    {"Zombie_Fourth", Rgb(0x7BD3C8), Rgb(0xE0409A), false, TROUSERS, ZombieCut::NeonJacket},
    {"Zombie_Fifth", Rgb(0x8FAF6F), Rgb(0x2E6B8A), false, TROUSERS, ZombieCut::Plain},
    {"Zombie_Sixth", Rgb(0xB59A7B), Rgb(0x6B2E2E), false, TROUSERS, ZombieCut::Plain},
};

// A capsule body 0.7 tall and 0.5 wide on two legs, a round head, and both arms reaching forward; each
// kind adds its own clothing. The whole zombie stands 1.6 tall. Slots 0-2 are the ones the templates tint
// (skin, clothes, accent); the rest are the mesh's own.
std::shared_ptr<const engine::Mesh> BuildZombie(const ZombieLook& look) {
    MeshBuilder mesh(look.key);
    const std::uint8_t skin = mesh.AddColor(look.skin);
    const std::uint8_t shirt = mesh.AddColor(look.shirt);
    const std::uint8_t accent = mesh.AddColor(look.accent);
    const std::uint8_t legs = look.hardHat ? mesh.AddColor(TROUSERS) : accent;
    const std::uint8_t eyes = mesh.AddColor(EYES);
    for (const float x : {-0.12f, 0.12f})
        mesh.Box({x, 0.3f, 0.0f}, {0.16f, 0.6f, 0.18f}, legs);
    mesh.Capsule({0.0f, 0.95f, 0.0f}, 0.25f, 0.7f, 8, shirt);
    mesh.Capsule({0.0f, 1.44f, 0.02f}, 0.17f, 0.34f, 8, skin);
    for (const float x : {-0.07f, 0.07f})
        mesh.Box({x, 1.47f, 0.17f}, {0.05f, 0.04f, 0.03f}, eyes);
    for (const float x : {-0.3f, 0.3f}) {
        mesh.Box({x, 1.15f, 0.27f}, {0.1f, 0.1f, 0.55f}, shirt);
        mesh.Box({x, 1.15f, 0.59f}, {0.09f, 0.09f, 0.09f}, skin);
    }
    switch (look.cut) {
        case ZombieCut::TornShirt: {
            // A ragged hem and a dark stain on the chest.
            const std::uint8_t torn = mesh.AddColor(Rgb(0x5E4433));
            mesh.Box({0.0f, 0.66f, 0.0f}, {0.46f, 0.08f, 0.46f}, torn);
            mesh.Box({0.08f, 1.05f, 0.24f}, {0.16f, 0.14f, 0.04f}, torn);
            break;
        }
        case ZombieCut::Hoodie: {
            // The hood hangs behind the head and a pouch pocket sits on the belly, both in the hoodie's colour.
            const std::uint8_t pocket = mesh.AddColor(Rgb(0x463D62));
            mesh.Box({0.0f, 1.42f, -0.13f}, {0.38f, 0.34f, 0.14f}, shirt);
            mesh.Box({0.0f, 1.6f, -0.06f}, {0.36f, 0.06f, 0.26f}, shirt);
            mesh.Box({0.0f, 0.85f, 0.24f}, {0.3f, 0.14f, 0.04f}, pocket);
            break;
        }
        case ZombieCut::HazardVest: {
            // Two reflective bands around the vest, and the hard hat in the accent slot on top.
            const std::uint8_t reflective = mesh.AddColor(Rgb(0xE6E6DC));
            // Rings of the body's own eight sides, a hair wider, so they hug the vest.
            for (const float y : {0.83f, 1.06f})
                mesh.Cylinder({0.0f, y, 0.0f}, 0.262f, 0.05f, 8, reflective, reflective);
            mesh.Cylinder({0.0f, 1.54f, 0.02f}, 0.19f, 0.1f, 8, accent, accent);
            mesh.Box({0.0f, 1.55f, 0.14f}, {0.3f, 0.02f, 0.14f}, accent);
            break;
        }
        case ZombieCut::NeonJacket: {
            // A high collar in the jacket's colour and a bright zip down the front.
            const std::uint8_t zip = mesh.AddColor(Rgb(0xFFD6EE));
            mesh.Cylinder({0.0f, 1.24f, 0.0f}, 0.2f, 0.1f, 8, shirt, shirt);
            mesh.Box({0.0f, 0.98f, 0.255f}, {0.05f, 0.5f, 0.03f}, zip);
            break;
        }
        case ZombieCut::Plain:
            break;
    }
    return mesh.Build();
}

// Bosses stand about 2.2 times as tall as a zombie. Slot 0 is the body, slot 1 the accent that the boss
// template tints (barrel, eyes, hat, chain loops); further slots are the mesh's own.
void BossLegsAndArms(MeshBuilder& mesh, std::uint8_t slot, float bodyRadius) {
    for (const float x : {-0.3f, 0.3f})
        mesh.Box({x, 0.5f, 0.0f}, {0.32f, 1.0f, 0.36f}, slot);
    for (const float side : {-1.0f, 1.0f})
        mesh.Box({side * (bodyRadius + 0.12f), 2.0f, 0.45f}, {0.22f, 0.22f, 1.0f}, slot);
}

std::shared_ptr<const engine::Mesh> BuildToxicBoss() {
    MeshBuilder mesh("Boss_Toxic");
    const std::uint8_t body = mesh.AddColor(Rgb(0x5BD35B));
    const std::uint8_t barrel = mesh.AddColor(Rgb(0x3E6B2E));
    const std::uint8_t drip = mesh.AddColor(Rgb(0xA6FF4D));
    BossLegsAndArms(mesh, body, 0.85f);
    mesh.Capsule({0.0f, 1.85f, 0.0f}, 0.85f, 1.9f, 10, body);
    mesh.Capsule({0.0f, 3.0f, 0.1f}, 0.38f, 0.7f, 8, body);
    mesh.Cylinder({0.0f, 1.4f, -0.95f}, 0.35f, 1.0f, 8, barrel, drip);
    // Drips hanging from the belly.
    for (const float x : {-0.5f, 0.1f, 0.55f}) {
        mesh.SetPose({x, 1.0f, 0.6f}, Quaternion::Euler(180.0f, 0.0f, 0.0f));
        mesh.Cone(Vector3::Zero(), 0.07f, 0.25f, 4, drip);
    }
    mesh.ResetPose();
    return mesh.Build();
}

std::shared_ptr<const engine::Mesh> BuildMummyBoss() {
    MeshBuilder mesh("Boss_Mummy");
    const std::uint8_t bandage = mesh.AddColor(Rgb(0xE8E2C8));
    const std::uint8_t eyes = mesh.AddColor(Rgb(0xC0392B));
    const std::uint8_t stripe = mesh.AddColor(Rgb(0xB9B092));
    BossLegsAndArms(mesh, bandage, 0.55f);
    mesh.Capsule({0.0f, 1.9f, 0.0f}, 0.55f, 2.0f, 8, bandage);
    mesh.Capsule({0.0f, 3.1f, 0.0f}, 0.32f, 0.65f, 8, bandage);
    for (const float x : {-0.12f, 0.12f})
        mesh.Box({x, 3.15f, 0.3f}, {0.1f, 0.06f, 0.05f}, eyes);
    // Diagonal wraps across the chest and back.
    for (int i = 0; i < 4; ++i) {
        const float y = 1.3f + 0.4f * static_cast<float>(i);
        for (const float z : {0.53f, -0.53f}) {
            mesh.SetPose({0.0f, y, z}, Quaternion::Euler(0.0f, 0.0f, 25.0f));
            mesh.Box(Vector3::Zero(), {1.0f, 0.07f, 0.04f}, stripe);
        }
    }
    mesh.ResetPose();
    return mesh.Build();
}

std::shared_ptr<const engine::Mesh> BuildFarmBoss() {
    MeshBuilder mesh("Boss_Farm");
    const std::uint8_t overalls = mesh.AddColor(Rgb(0x3B5BA5));
    const std::uint8_t straw = mesh.AddColor(Rgb(0xD9B44A));
    const std::uint8_t skin = mesh.AddColor(Rgb(0x8FA86A));
    const std::uint8_t wood = mesh.AddColor(Rgb(0x7A5230));
    const std::uint8_t steel = mesh.AddColor(Rgb(0x9AA0A8));
    BossLegsAndArms(mesh, overalls, 0.65f);
    mesh.Capsule({0.0f, 1.85f, 0.0f}, 0.65f, 1.9f, 8, overalls);
    mesh.Capsule({0.0f, 3.0f, 0.05f}, 0.34f, 0.68f, 8, skin);
    mesh.Cylinder({0.0f, 3.22f, 0.05f}, 0.75f, 0.05f, 10, straw, straw);
    mesh.Cylinder({0.0f, 3.27f, 0.05f}, 0.36f, 0.3f, 8, straw, straw);
    // A pitchfork held upright in the right hand.
    mesh.Box({0.92f, 2.0f, 0.9f}, {0.07f, 3.0f, 0.07f}, wood);
    mesh.Box({0.92f, 3.5f, 0.9f}, {0.4f, 0.05f, 0.05f}, steel);
    for (const float dx : {-0.18f, 0.0f, 0.18f})
        mesh.Box({0.92f + dx, 3.72f, 0.9f}, {0.04f, 0.4f, 0.04f}, steel);
    return mesh.Build();
}

std::shared_ptr<const engine::Mesh> BuildChainBoss() {
    MeshBuilder mesh("Boss_Chain");
    const std::uint8_t body = mesh.AddColor(Rgb(0x6E6E78));
    const std::uint8_t chain = mesh.AddColor(Rgb(0xB0B0B8));
    const std::uint8_t eyes = mesh.AddColor(Rgb(0xE0C040));
    BossLegsAndArms(mesh, body, 0.7f);
    mesh.Capsule({0.0f, 1.9f, 0.0f}, 0.7f, 2.0f, 8, body);
    mesh.Capsule({0.0f, 3.05f, 0.0f}, 0.33f, 0.66f, 8, body);
    for (const float x : {-0.12f, 0.12f})
        mesh.Box({x, 3.1f, 0.31f}, {0.08f, 0.05f, 0.04f}, eyes);
    // Loops of links around the torso, each tilted a little.
    constexpr int LINKS = 12;
    for (int loop = 0; loop < 3; ++loop) {
        const float y = 1.4f + 0.45f * static_cast<float>(loop);
        for (int i = 0; i < LINKS; ++i) {
            const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(LINKS);
            mesh.SetPose({0.0f, y, 0.0f}, Quaternion::Euler(0.0f, angle, 8.0f));
            mesh.Box({0.0f, 0.0f, 0.74f}, {0.3f, 0.1f, 0.08f}, chain);
        }
    }
    mesh.ResetPose();
    return mesh.Build();
}

// A small round slug, 0.24 long along its flight (+Z).
std::shared_ptr<const engine::Mesh> BuildBullet() {
    MeshBuilder mesh("Bullet");
    const std::uint8_t brass = mesh.AddColor(Rgb(0xFFD54A));
    mesh.SetPose(Vector3::Zero(), Quaternion::FromToRotation(Vector3::Up(), Vector3::Forward()));
    mesh.Capsule(Vector3::Zero(), 0.1f, 0.24f, 6, brass);
    mesh.ResetPose();
    return mesh.Build();
}

// A thin red band around the head, centred on its node.
std::shared_ptr<const engine::Mesh> BuildHordeBand() {
    MeshBuilder mesh("HordeBand");
    const std::uint8_t band = mesh.AddColor(Rgb(0xD32F2F));
    mesh.Cylinder({0.0f, -0.035f, 0.02f}, 0.2f, 0.07f, 8, band, band);
    // The knot's tails hang at the back of the head.
    mesh.Box({0.05f, -0.08f, -0.2f}, {0.05f, 0.14f, 0.03f}, band);
    return mesh.Build();
}

// A flat dark disc one unit across, lying just above the ground and seen only from above, in one
// see-through slot; templates scale it into an ellipse under their feet.
std::shared_ptr<const engine::Mesh> BuildShadow() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->Name = "Shadow";
    mesh->Palette.push_back(Rgb(0x000000, SHADOW_ALPHA));
    constexpr int SEGMENTS = 16;
    constexpr float HEIGHT = 0.01f;
    const Vector3 centre{0.0f, HEIGHT, 0.0f};
    for (int i = 0; i < SEGMENTS; ++i) {
        const float from = 6.2831853f * static_cast<float>(i) / static_cast<float>(SEGMENTS);
        const float to = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(SEGMENTS);
        // Clockwise seen from above: the later corner of the rim first.
        mesh->AddTriangle(centre, {0.5f * std::cos(to), HEIGHT, 0.5f * std::sin(to)},
                          {0.5f * std::cos(from), HEIGHT, 0.5f * std::sin(from)}, 0);
    }
    return mesh;
}

constexpr float TILE_LENGTH = 24.0f;

// The road surface of one tile as a unit square: the tile's road node is scaled to the tile's width and
// length, so the node's scale is the tile's size. A dashed centre line, 0.15 wide and 1.5 long every 3
// units on a 14 by 24 tile.
std::shared_ptr<const engine::Mesh> BuildRoad() {
    MeshBuilder mesh("Road");
    const std::uint8_t asphalt = mesh.AddColor(Rgb(0x3A3A40));
    const std::uint8_t paint = mesh.AddColor(Rgb(0xE8E0B0));
    mesh.FlatQuad(Vector3::Zero(), 1.0f, 1.0f, asphalt);
    constexpr float TILE_WIDTH = 14.0f;
    // Dashes repeat every 3 units, so recycled tiles line up.
    for (int i = 0; i < 8; ++i) {
        const float z = (-TILE_LENGTH * 0.5f + 1.5f + 3.0f * static_cast<float>(i)) / TILE_LENGTH;
        mesh.FlatQuad({0.0f, 0.01f, z}, 0.15f / TILE_WIDTH, 1.5f / TILE_LENGTH, paint);
    }
    return mesh.Build();
}

// One kerb-high sidewalk strip, 3 wide and one tile long, centred on its node.
std::shared_ptr<const engine::Mesh> BuildSidewalk() {
    MeshBuilder mesh("Sidewalk");
    const std::uint8_t slab = mesh.AddColor(Rgb(0x8A8A8A));
    const std::uint8_t kerb = mesh.AddColor(Rgb(0x6E6E6E));
    mesh.Box({0.0f, 0.075f, 0.0f}, {3.0f, 0.15f, TILE_LENGTH}, kerb, slab);
    return mesh.Build();
}

// A house block 7 deep and 8 along the street, 6 tall, with a grid of windows on both long faces so it
// reads from either side of the road. Slot 0 is the wall that a street's palette recolours.
std::shared_ptr<const engine::Mesh> BuildFacade() {
    MeshBuilder mesh("Facade");
    const std::uint8_t wall = mesh.AddColor(Rgb(0xC9B79C));
    const std::uint8_t window = mesh.AddColor(Rgb(0x2E3A4A));
    const std::uint8_t roof = mesh.AddColor(Rgb(0x5A4A42));
    mesh.Box({0.0f, 3.0f, 0.0f}, {7.0f, 6.0f, 8.0f}, wall);
    mesh.Box({0.0f, 6.1f, 0.0f}, {7.2f, 0.2f, 8.2f}, roof);
    for (int floor = 0; floor < 3; ++floor) {
        for (int column = 0; column < 4; ++column) {
            const float y = 1.2f + 1.7f * static_cast<float>(floor);
            const float z = -3.0f + 2.0f * static_cast<float>(column);
            for (const float x : {-3.52f, 3.52f})
                mesh.Box({x, y, z}, {0.04f, 0.9f, 0.8f}, window);
        }
        // The ends get windows too: they are what the follow camera sees of a block.
        for (const float x : {-2.2f, 0.0f, 2.2f}) {
            for (const float z : {-4.02f, 4.02f})
                mesh.Box({x, 1.2f + 1.7f * static_cast<float>(floor), z}, {1.0f, 0.9f, 0.04f}, window);
        }
    }
    return mesh.Build();
}

// A wooden crate, one unit on a side, with an X of planks on every side.
std::shared_ptr<const engine::Mesh> BuildWoodCrate(const char* key) {
    MeshBuilder mesh(key);
    const std::uint8_t wood = mesh.AddColor(Rgb(0x9C6B3C));
    const std::uint8_t plank = mesh.AddColor(Rgb(0x6E4626));
    mesh.Box({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, wood);
    for (const float angle : {45.0f, -45.0f}) {
        for (const float z : {0.51f, -0.51f}) {
            mesh.SetPose({0.0f, 0.5f, z}, Quaternion::Euler(0.0f, 0.0f, angle));
            mesh.Box(Vector3::Zero(), {1.3f, 0.12f, 0.02f}, plank);
        }
        for (const float x : {0.51f, -0.51f}) {
            mesh.SetPose({x, 0.5f, 0.0f}, Quaternion::Euler(angle, 0.0f, 0.0f));
            mesh.Box(Vector3::Zero(), {0.02f, 0.12f, 1.3f}, plank);
        }
    }
    mesh.ResetPose();
    // Seen from the camera the lid shows most: it gets its planks too.
    for (const float x : {-0.3f, 0.0f, 0.3f})
        mesh.Box({x, 1.005f, 0.0f}, {0.04f, 0.01f, 0.96f}, plank);
    return mesh.Build();
}

// A steel crate the size of the wooden one, with a raised frame along every edge and a bolted lid.
std::shared_ptr<const engine::Mesh> BuildMetalCrate() {
    MeshBuilder mesh("Box2");
    const std::uint8_t steel = mesh.AddColor(Rgb(0x7D8790));
    const std::uint8_t frame = mesh.AddColor(Rgb(0x5A636C));
    const std::uint8_t bolt = mesh.AddColor(Rgb(0xC9CED4));
    mesh.Box({0.0f, 0.5f, 0.0f}, {0.94f, 0.94f, 0.94f}, steel);
    for (const float a : {-0.48f, 0.48f}) {
        for (const float b : {-0.48f, 0.48f}) {
            mesh.Box({a, 0.5f, b}, {0.08f, 1.0f, 0.08f}, frame);
            mesh.Box({a, 0.5f + b, 0.0f}, {0.08f, 0.08f, 1.0f}, frame);
            mesh.Box({0.0f, 0.5f + a, b}, {1.0f, 0.08f, 0.08f}, frame);
        }
    }
    for (const float x : {-0.25f, 0.25f}) {
        for (const float z : {-0.25f, 0.25f})
            mesh.Box({x, 0.985f, z}, {0.08f, 0.03f, 0.08f}, bolt);
    }
    return mesh.Build();
}

// A red oil drum, 0.9 tall, with two darker hoops and a grey lid.
std::shared_ptr<const engine::Mesh> BuildRedBarrel() {
    MeshBuilder mesh("Box3");
    const std::uint8_t paint = mesh.AddColor(Rgb(0xB03A2E));
    const std::uint8_t hoop = mesh.AddColor(Rgb(0x7E2820));
    const std::uint8_t lid = mesh.AddColor(Rgb(0x8E8E8E));
    AddDrum(mesh, {0.4f, 0.9f, 10, {0.25f, 0.62f}, {0.18f, 0.9f, 0.0f}, 0.07f, 0.03f, 0.0f, paint, lid, hoop});
    return mesh.Build();
}

// A pink present with a yellow ribbon cross and a bow on top.
std::shared_ptr<const engine::Mesh> BuildGift() {
    MeshBuilder mesh("Gift");
    const std::uint8_t paper = mesh.AddColor(Rgb(0xE94B8A));
    const std::uint8_t ribbon = mesh.AddColor(Rgb(0xFFD23F));
    mesh.Box({0.0f, 0.3f, 0.0f}, {0.6f, 0.6f, 0.6f}, paper);
    mesh.Box({0.0f, 0.3f, 0.0f}, {0.62f, 0.62f, 0.12f}, ribbon);
    mesh.Box({0.0f, 0.3f, 0.0f}, {0.12f, 0.62f, 0.62f}, ribbon);
    for (const float angle : {35.0f, -35.0f}) {
        mesh.SetPose({0.0f, 0.68f, 0.0f}, Quaternion::Euler(0.0f, 0.0f, angle));
        mesh.Box({0.0f, 0.0f, 0.0f}, {0.28f, 0.1f, 0.1f}, ribbon);
    }
    mesh.ResetPose();
    return mesh.Build();
}

// A small cube in alternating magenta and black faces: anything that shows it is missing its mesh.
std::shared_ptr<const engine::Mesh> BuildPlaceholder() {
    MeshBuilder mesh(PLACEHOLDER_MESH_KEY);
    const std::uint8_t magenta = mesh.AddColor(Rgb(0xFF00FF));
    const std::uint8_t black = mesh.AddColor(Rgb(0x000000));
    mesh.Box({0.0f, 0.25f, 0.0f}, {0.5f, 0.5f, 0.5f}, magenta, black);
    mesh.Box({0.0f, 0.25f, 0.0f}, {0.3f, 0.52f, 0.3f}, black, magenta);
    return mesh.Build();
}

}  // namespace street_mesh_detail

std::shared_ptr<const engine::Mesh> BuildStreetMesh(std::string_view key) {
    for (const street_mesh_detail::ZombieLook& look : street_mesh_detail::ZOMBIES) {
        if (key == look.key) return street_mesh_detail::BuildZombie(look);
    }
    if (key == "Boss_Toxic") return street_mesh_detail::BuildToxicBoss();
    if (key == "Boss_Mummy") return street_mesh_detail::BuildMummyBoss();
    if (key == "Boss_Farm") return street_mesh_detail::BuildFarmBoss();
    if (key == "Boss_Chain") return street_mesh_detail::BuildChainBoss();
    if (key == "Bullet") return street_mesh_detail::BuildBullet();
    if (key == "HordeBand") return street_mesh_detail::BuildHordeBand();
    if (key == "Shadow") return street_mesh_detail::BuildShadow();
    if (key == "Road") return street_mesh_detail::BuildRoad();
    if (key == "Sidewalk") return street_mesh_detail::BuildSidewalk();
    if (key == "Facade") return street_mesh_detail::BuildFacade();
    if (key == "Crate" || key == "Box1") return street_mesh_detail::BuildWoodCrate(key == "Crate" ? "Crate" : "Box1");
    if (key == "Box2") return street_mesh_detail::BuildMetalCrate();
    if (key == "Box3") return street_mesh_detail::BuildRedBarrel();
    if (key == "Gift") return street_mesh_detail::BuildGift();
    if (key == PLACEHOLDER_MESH_KEY) return street_mesh_detail::BuildPlaceholder();
    return nullptr;
}

}  // namespace content
