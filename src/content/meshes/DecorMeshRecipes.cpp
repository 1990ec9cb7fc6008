#include "content/meshes/DecorMeshRecipes.h"

#include <cmath>
#include <cstdint>

#include "content/meshes/DrumMesh.h"
#include "engine/render/MeshBuilder.h"

namespace content {

namespace decor_mesh_detail {

using engine::Color;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

constexpr Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return Color::FromRgb(rgb, alpha);
}

constexpr Color DARK_METAL = Rgb(0x2E3036);
constexpr Color WARM_LIGHT = Rgb(0xFFC864);

// Pieces are turned half a turn for the left side of the street, so every detail the camera should see
// is put on both the -Z and the +Z face.
constexpr float BOTH_ENDS[] = {-1.0f, 1.0f};

// A slope rising from the road side (-X) up to the back: a wedge whose high end is turned to face +X.
Quaternion SlopeUpToBack() {
    return Quaternion::FromToRotation(Vector3::Forward(), Vector3::Left());
}

std::shared_ptr<const engine::Mesh> BuildGroundPatch() {
    MeshBuilder mesh("GroundPatch");
    const std::uint8_t base = mesh.AddColor(Rgb(0x5C8A3C));
    const std::uint8_t stripe = mesh.AddColor(Rgb(0x6A9A48));
    // Side by side rather than stacked, so no two faces share a plane.
    constexpr int STRIPES = 4;
    for (int i = 0; i < STRIPES; ++i) {
        const float x = -0.5f + (static_cast<float>(i) + 0.5f) / static_cast<float>(STRIPES);
        mesh.FlatQuad({x, 0.0f, 0.0f}, 1.0f / static_cast<float>(STRIPES), 1.0f, i % 2 == 0 ? base : stripe);
    }
    return mesh.Build();
}

// A pastel bungalow: walls, a pitched roof with its ridge along the street, a chimney, a white door on the
// road side and windows on every side.
std::shared_ptr<const engine::Mesh> BuildHouse() {
    MeshBuilder mesh("House");
    const std::uint8_t wall = mesh.AddColor(Rgb(0xE6C9A8));
    const std::uint8_t window = mesh.AddColor(Rgb(0x6E8FA8));
    const std::uint8_t roof = mesh.AddColor(Rgb(0xA0524A));
    const std::uint8_t trim = mesh.AddColor(Rgb(0xF4F1EA));
    constexpr float DEPTH = 5.5f;
    constexpr float LENGTH = 6.0f;
    constexpr float WALL = 3.2f;
    constexpr float RISE = 1.6f;
    mesh.Box({0.0f, WALL * 0.5f, 0.0f}, {DEPTH, WALL, LENGTH}, wall);
    for (const float side : BOTH_ENDS) {
        // Each half of the roof is a wedge, high at the ridge over the middle and overhanging the walls.
        mesh.SetPose({side * DEPTH * 0.27f, WALL + RISE * 0.5f, 0.0f},
                     Quaternion::FromToRotation(Vector3::Forward(), Vector3{side, 0.0f, 0.0f}));
        mesh.Wedge(Vector3::Zero(), {LENGTH + 0.4f, RISE, DEPTH * 0.54f}, 0.05f, roof);
    }
    mesh.ResetPose();
    mesh.Box({1.2f, WALL + RISE * 0.9f, 1.6f}, {0.5f, 1.2f, 0.5f}, roof, trim);
    mesh.Box({-DEPTH * 0.5f - 0.03f, 1.0f, 0.0f}, {0.06f, 2.0f, 1.0f}, trim);
    for (const float z : {-1.9f, 1.9f})
        mesh.Box({-DEPTH * 0.5f - 0.03f, 1.9f, z}, {0.06f, 0.9f, 1.1f}, window);
    for (const float end : BOTH_ENDS) {
        for (const float x : {-1.3f, 1.3f})
            mesh.Box({x, 1.9f, end * (LENGTH * 0.5f + 0.03f)}, {1.1f, 0.9f, 0.06f}, window, trim);
    }
    return mesh.Build();
}

// A round low-poly tree: a trunk and two overlapping leaf clumps.
std::shared_ptr<const engine::Mesh> BuildTree() {
    MeshBuilder mesh("Tree");
    const std::uint8_t leaves = mesh.AddColor(Rgb(0x4E8A3A));
    const std::uint8_t shade = mesh.AddColor(Rgb(0x3D6E2E));
    const std::uint8_t trunk = mesh.AddColor(Rgb(0x6B4A2E));
    mesh.Cylinder(Vector3::Zero(), 0.14f, 1.7f, 6, trunk, trunk);
    mesh.Capsule({0.0f, 2.5f, 0.0f}, 1.0f, 2.1f, 8, leaves);
    mesh.Capsule({0.35f, 3.0f, 0.2f}, 0.6f, 1.2f, 7, shade);
    return mesh.Build();
}

// A clipped hedge 3 long, its top a shade lighter than its sides.
std::shared_ptr<const engine::Mesh> BuildHedge() {
    MeshBuilder mesh("Hedge");
    const std::uint8_t leaves = mesh.AddColor(Rgb(0x3F7A34));
    const std::uint8_t top = mesh.AddColor(Rgb(0x5A9A44));
    mesh.Box({0.0f, 0.4f, 0.0f}, {0.7f, 0.8f, 3.0f}, leaves, top);
    for (const float z : {-1.0f, 0.0f, 1.0f})
        mesh.Box({0.0f, 0.85f, z}, {0.5f, 0.1f, 0.6f}, top);
    return mesh.Build();
}

// White pickets on two rails, one segment 4 long.
std::shared_ptr<const engine::Mesh> BuildPicketFence() {
    MeshBuilder mesh("PicketFence");
    const std::uint8_t paint = mesh.AddColor(Rgb(0xF2F0E8));
    constexpr int PICKETS = 8;
    for (int i = 0; i < PICKETS; ++i) {
        const float z = -2.0f + (static_cast<float>(i) + 0.5f) * 4.0f / static_cast<float>(PICKETS);
        mesh.Box({0.0f, 0.45f, z}, {0.08f, 0.9f, 0.16f}, paint);
    }
    for (const float y : {0.3f, 0.65f})
        mesh.Box({0.06f, y, 0.0f}, {0.04f, 0.07f, 4.0f}, paint);
    return mesh.Build();
}

// A kerbside letter box on its post, with a red flag.
std::shared_ptr<const engine::Mesh> BuildMailbox() {
    MeshBuilder mesh("Mailbox");
    const std::uint8_t box = mesh.AddColor(Rgb(0x2F6DB5));
    const std::uint8_t post = mesh.AddColor(Rgb(0x6B4A2E));
    const std::uint8_t flag = mesh.AddColor(Rgb(0xD23B30));
    mesh.Box({0.0f, 0.5f, 0.0f}, {0.09f, 1.0f, 0.09f}, post);
    mesh.Box({0.0f, 1.12f, 0.0f}, {0.3f, 0.26f, 0.5f}, box);
    mesh.Box({0.17f, 1.25f, 0.1f}, {0.03f, 0.22f, 0.08f}, flag);
    return mesh.Build();
}

// A grey office tower: a window grid on every side and a roof with a machine room and a water tank.
std::shared_ptr<const engine::Mesh> BuildTower() {
    MeshBuilder mesh("Tower");
    const std::uint8_t wall = mesh.AddColor(Rgb(0x7C8088));
    const std::uint8_t window = mesh.AddColor(Rgb(0x9AB8C8));
    const std::uint8_t roof = mesh.AddColor(Rgb(0x55585E));
    constexpr float DEPTH = 6.5f;
    constexpr float LENGTH = 9.0f;
    constexpr float HEIGHT = 14.0f;
    mesh.Box({0.0f, HEIGHT * 0.5f, 0.0f}, {DEPTH, HEIGHT, LENGTH}, wall, roof);
    for (int floor = 0; floor < 6; ++floor) {
        const float y = 2.0f + 2.1f * static_cast<float>(floor);
        for (int column = 0; column < 4; ++column) {
            const float z = -3.3f + 2.2f * static_cast<float>(column);
            mesh.Box({-DEPTH * 0.5f - 0.03f, y, z}, {0.06f, 1.2f, 1.3f}, window);
        }
        for (const float end : BOTH_ENDS) {
            for (const float x : {-1.8f, 0.0f, 1.8f})
                mesh.Box({x, y, end * (LENGTH * 0.5f + 0.03f)}, {1.2f, 1.2f, 0.06f}, window);
        }
    }
    mesh.Box({1.0f, HEIGHT + 0.6f, -1.5f}, {2.5f, 1.2f, 3.0f}, roof);
    mesh.Cylinder({-1.5f, HEIGHT, 2.0f}, 0.8f, 1.6f, 8, roof, wall);
    return mesh.Build();
}

// A projecting shop sign on its bracket: a dark frame holding a glowing panel (slot 0) with two bright
// strokes of lettering, reaching out from the wall at the origin towards the road.
std::shared_ptr<const engine::Mesh> BuildNeonSign() {
    MeshBuilder mesh("NeonSign");
    const std::uint8_t neon = mesh.AddColor(Rgb(0xFF3FA4));
    const std::uint8_t frame = mesh.AddColor(DARK_METAL);
    const std::uint8_t core = mesh.AddColor(Rgb(0xFFF2FA));
    mesh.Box({-0.8f, 3.55f, 0.0f}, {1.6f, 0.08f, 0.08f}, frame);
    mesh.Box({-0.95f, 2.9f, 0.0f}, {1.3f, 1.1f, 0.1f}, frame);
    // The panel is thicker than the frame, so it shows on both faces with the frame as its border.
    mesh.Box({-0.95f, 2.9f, 0.0f}, {1.1f, 0.9f, 0.16f}, neon);
    for (const float end : BOTH_ENDS) {
        for (const float y : {2.72f, 3.08f})
            mesh.Box({-0.95f, y, end * 0.09f}, {0.8f, 0.1f, 0.02f}, core);
    }
    return mesh.Build();
}

// A street lamp: a pole at the origin and an arm reaching 1.3 out over the road to a warm lamp.
std::shared_ptr<const engine::Mesh> BuildLampPost() {
    MeshBuilder mesh("LampPost");
    const std::uint8_t pole = mesh.AddColor(Rgb(0x3C4048));
    const std::uint8_t housing = mesh.AddColor(DARK_METAL);
    const std::uint8_t light = mesh.AddColor(WARM_LIGHT);
    mesh.Cylinder(Vector3::Zero(), 0.08f, 4.3f, 6, pole, pole);
    mesh.Box({-0.65f, 4.25f, 0.0f}, {1.3f, 0.08f, 0.08f}, pole);
    mesh.Box({-1.3f, 4.18f, 0.0f}, {0.5f, 0.14f, 0.3f}, housing);
    mesh.Box({-1.3f, 4.09f, 0.0f}, {0.4f, 0.04f, 0.22f}, light);
    return mesh.Build();
}

// A rusty corrugated shed with a roof sloping down to the road and a sliding door.
std::shared_ptr<const engine::Mesh> BuildShed() {
    MeshBuilder mesh("Shed");
    const std::uint8_t rust = mesh.AddColor(Rgb(0x7A4A30));
    const std::uint8_t rib = mesh.AddColor(Rgb(0x5E3824));
    const std::uint8_t roof = mesh.AddColor(Rgb(0x8E5A3A));
    const std::uint8_t door = mesh.AddColor(Rgb(0x4A4E52));
    constexpr float DEPTH = 5.0f;
    constexpr float LENGTH = 7.0f;
    constexpr float WALL = 2.6f;
    mesh.Box({0.0f, WALL * 0.5f, 0.0f}, {DEPTH, WALL, LENGTH}, rust);
    mesh.SetPose({0.0f, WALL + 0.4f, 0.0f}, SlopeUpToBack());
    mesh.Wedge(Vector3::Zero(), {LENGTH + 0.3f, 0.8f, DEPTH + 0.4f}, 0.1f, roof);
    mesh.ResetPose();
    // The corrugation shows as ribs on the ends the camera sees.
    for (const float end : BOTH_ENDS) {
        for (int i = 0; i < 8; ++i) {
            const float x = -DEPTH * 0.5f + 0.35f + 0.6f * static_cast<float>(i);
            mesh.Box({x, WALL * 0.5f, end * (LENGTH * 0.5f + 0.03f)}, {0.12f, WALL - 0.1f, 0.06f}, rib);
        }
    }
    mesh.Box({-DEPTH * 0.5f - 0.04f, 1.1f, 0.5f}, {0.08f, 2.2f, 2.6f}, door);
    return mesh.Build();
}

// A 200-litre drum: body and lid in slot 0 (the camera mostly sees the lid), hoops, the lid's rim and its
// bung in slot 1.
std::shared_ptr<const engine::Mesh> BuildOilBarrel() {
    MeshBuilder mesh("OilBarrel");
    const std::uint8_t paint = mesh.AddColor(Rgb(0x2F5E8C));
    const std::uint8_t hoop = mesh.AddColor(Rgb(0x2A2C30));
    AddDrum(mesh, {0.3f, 0.86f, 8, {0.28f, 0.6f}, {0.12f, 0.9f, 0.05f}, 0.05f, 0.02f, 0.04f, paint, paint, hoop});
    return mesh.Build();
}

// A chain-link fence segment 4 long: posts, rails, a diamond lattice and barbed wire leaning over the
// pavement.
std::shared_ptr<const engine::Mesh> BuildChainFence() {
    MeshBuilder mesh("ChainFence");
    const std::uint8_t post = mesh.AddColor(Rgb(0x8A8F96));
    const std::uint8_t link = mesh.AddColor(Rgb(0xA9AEB4));
    const std::uint8_t wire = mesh.AddColor(Rgb(0x5E6268));
    constexpr float HEIGHT = 1.8f;
    for (const float z : {-2.0f, 0.0f, 2.0f})
        mesh.Box({0.0f, HEIGHT * 0.5f, z}, {0.09f, HEIGHT, 0.09f}, post);
    for (const float y : {0.1f, HEIGHT})
        mesh.Box({0.0f, y, 0.0f}, {0.06f, 0.06f, 4.0f}, post);
    // A coarse diamond mesh: the street passes it fast, and every bar is drawn.
    for (int i = 0; i < 4; ++i) {
        const float z = -1.5f + 1.0f * static_cast<float>(i);
        for (const float tilt : {45.0f, -45.0f}) {
            mesh.SetPose({0.0f, HEIGHT * 0.5f, z}, Quaternion::Euler(tilt, 0.0f, 0.0f));
            mesh.Box(Vector3::Zero(), {0.06f, 1.4f, 0.04f}, link);
        }
    }
    mesh.ResetPose();
    for (int strand = 1; strand <= 3; ++strand) {
        const float out = 0.13f * static_cast<float>(strand);
        mesh.Box({-out, HEIGHT + out, 0.0f}, {0.04f, 0.04f, 4.0f}, wire);
    }
    return mesh.Build();
}

// A night-market stall: a counter, four poles and a striped awning that slopes out over the pavement,
// with a lantern under it.
std::shared_ptr<const engine::Mesh> BuildStall() {
    MeshBuilder mesh("Stall");
    const std::uint8_t wood = mesh.AddColor(Rgb(0x8A5A36));
    const std::uint8_t stripeA = mesh.AddColor(Rgb(0xD8433C));
    const std::uint8_t stripeB = mesh.AddColor(Rgb(0xF2E6D0));
    const std::uint8_t lantern = mesh.AddColor(WARM_LIGHT);
    mesh.Box({0.0f, 0.5f, 0.0f}, {1.6f, 1.0f, 3.0f}, wood);
    for (const float x : {-0.8f, 0.8f}) {
        for (const float z : {-1.45f, 1.45f})
            mesh.Box({x, 1.25f, z}, {0.08f, 2.5f, 0.08f}, wood);
    }
    constexpr int STRIPES = 6;
    for (int i = 0; i < STRIPES; ++i) {
        const float z = -1.6f + (static_cast<float>(i) + 0.5f) * 3.2f / static_cast<float>(STRIPES);
        mesh.SetPose({-0.4f, 2.45f, z}, SlopeUpToBack());
        mesh.Wedge(Vector3::Zero(), {3.2f / static_cast<float>(STRIPES), 0.5f, 2.8f}, 0.05f,
                   i % 2 == 0 ? stripeA : stripeB);
    }
    mesh.ResetPose();
    mesh.Box({-1.2f, 1.9f, 0.0f}, {0.25f, 0.3f, 0.25f}, lantern);
    return mesh.Build();
}

// Two poles 12 apart and a line of lanterns sagging between them, 4.6 up at the poles.
std::shared_ptr<const engine::Mesh> BuildLanternString() {
    MeshBuilder mesh("LanternString");
    const std::uint8_t pole = mesh.AddColor(Rgb(0x2A2630));
    const std::uint8_t warm = mesh.AddColor(WARM_LIGHT);
    const std::uint8_t ember = mesh.AddColor(Rgb(0xFF8A3C));
    constexpr float HALF_SPAN = 6.0f;
    constexpr float TOP = 4.6f;
    constexpr float SAG = 0.9f;
    for (const float x : {-HALF_SPAN, HALF_SPAN})
        mesh.Box({x, TOP * 0.5f, 0.0f}, {0.1f, TOP, 0.1f}, pole);
    const auto heightAt = [](float x) {
        const float t = x / HALF_SPAN;
        return TOP - SAG * (1.0f - t * t);
    };
    constexpr int PIECES = 12;
    for (int i = 0; i < PIECES; ++i) {
        const float x = -HALF_SPAN + (static_cast<float>(i) + 0.5f) * 2.0f * HALF_SPAN / static_cast<float>(PIECES);
        mesh.Box({x, heightAt(x), 0.0f}, {2.0f * HALF_SPAN / static_cast<float>(PIECES) + 0.02f, 0.04f, 0.04f}, pole);
    }
    constexpr int LANTERNS = 9;
    for (int i = 0; i < LANTERNS; ++i) {
        const float x = -HALF_SPAN + static_cast<float>(i + 1) * 2.0f * HALF_SPAN / static_cast<float>(LANTERNS + 1);
        mesh.Box({x, heightAt(x) - 0.2f, 0.0f}, {0.24f, 0.3f, 0.24f}, i % 2 == 0 ? warm : ember);
    }
    return mesh.Build();
}

}  // namespace decor_mesh_detail

std::shared_ptr<const engine::Mesh> BuildDecorMesh(std::string_view key) {
    namespace d = decor_mesh_detail;
    if (key == "GroundPatch") return d::BuildGroundPatch();
    if (key == "House") return d::BuildHouse();
    if (key == "Tree") return d::BuildTree();
    if (key == "PicketFence") return d::BuildPicketFence();
    if (key == "Hedge") return d::BuildHedge();
    if (key == "Mailbox") return d::BuildMailbox();
    if (key == "Tower") return d::BuildTower();
    if (key == "NeonSign") return d::BuildNeonSign();
    if (key == "LampPost") return d::BuildLampPost();
    if (key == "Shed") return d::BuildShed();
    if (key == "OilBarrel") return d::BuildOilBarrel();
    if (key == "ChainFence") return d::BuildChainFence();
    if (key == "Stall") return d::BuildStall();
    if (key == "LanternString") return d::BuildLanternString();
    return nullptr;
}

}  // namespace content
