#include "content/meshes/CarMeshRecipes.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/render/MeshBuilder.h"

namespace content {

namespace car_mesh_detail {

using engine::Color;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

constexpr Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return Color::FromRgb(rgb, alpha);
}

constexpr Color STEEL = Rgb(0x8A9099);
constexpr Color GOLD = Rgb(0xD4AF37);
constexpr Color GUNMETAL = Rgb(0x3C4048);
constexpr Color DARK = Rgb(0x24262B);
constexpr Color CHROME = Rgb(0xB8BEC6);
constexpr Color FLAME = Rgb(0xFF8A1F);
constexpr Color TYRE = Rgb(0x1E1E22);
constexpr Color GLASS = Rgb(0x9FC7DA);

constexpr CarPartFamily FAMILIES[] = {
    {"BuggyBump", CarFrame::Buggy, CarPartShape::Bump, 5},
    {"BuggySpike", CarFrame::Buggy, CarPartShape::Spike, 5},
    {"BuggyGun", CarFrame::Buggy, CarPartShape::Gun, 5},
    {"BuggyTube", CarFrame::Buggy, CarPartShape::Tube, 5},
    {"PickUpBump", CarFrame::PickUp, CarPartShape::Bump, 4},
    {"PickUpSpike", CarFrame::PickUp, CarPartShape::Spike, 4},
    {"PickUpGun", CarFrame::PickUp, CarPartShape::Gun, 4},
    {"PickUpTube", CarFrame::PickUp, CarPartShape::Tube, 4},
    {"PickUpEngine", CarFrame::PickUp, CarPartShape::Engine, 4},
    {"TruckGunForward", CarFrame::Truck, CarPartShape::GunForward, 3},
    {"TruckGunBackward", CarFrame::Truck, CarPartShape::GunBackward, 3},
    {"TruckSpike", CarFrame::Truck, CarPartShape::Spike, 3},
    {"TruckBump", CarFrame::Truck, CarPartShape::Bump, 3},
    {"TruckEngine", CarFrame::Truck, CarPartShape::Engine, 3},
    {"TruckPlane", CarFrame::Truck, CarPartShape::Plane, 3},
};

/// The size of each car: the body's length and width, the top of its deck and of its roof.
struct Dimensions {
    float length;
    float width;
    float deckY;
    float roofY;
    /// Parts of the bigger cars are drawn bigger.
    float partScale;
};

Dimensions DimensionsOf(CarFrame car) {
    switch (car) {
        case CarFrame::Buggy:
            return {3.6f, 2.0f, 0.95f, 1.55f, 1.0f};
        case CarFrame::PickUp:
            return {4.2f, 2.2f, 1.0f, 1.75f, 1.1f};
        case CarFrame::Truck:
            return {5.0f, 2.5f, 1.2f, 2.3f, 1.3f};
    }
    return {3.6f, 2.0f, 0.95f, 1.55f, 1.0f};
}

/// 0 at the first step, 1 at the family's last.
float StepProgress(int step, int maxStep) {
    return maxStep > 1 ? static_cast<float>(step - 1) / static_cast<float>(maxStep - 1) : 1.0f;
}

/// Cylinders and cones are built along +Y; these turn them onto the other axes.
Quaternion AlongX() {
    return Quaternion::FromToRotation(Vector3::Up(), Vector3::Right());
}
Quaternion AlongZ() {
    return Quaternion::FromToRotation(Vector3::Up(), Vector3::Forward());
}
Quaternion AlongMinusZ() {
    return Quaternion::FromToRotation(Vector3::Up(), Vector3::Back());
}

// A front bar that widens with the step and turns from steel to gold, with one rivet per step; the truck
// carries a plough instead of a bar.
void BuildBump(MeshBuilder& mesh, const Dimensions& car, CarFrame frame, int step, int maxStep) {
    const std::uint8_t metal = mesh.AddColor(Color::Lerp(STEEL, GOLD, StepProgress(step, maxStep)));
    const std::uint8_t rivet = mesh.AddColor(DARK);
    const float s = static_cast<float>(step);
    const float front = car.length * 0.5f;
    if (frame == CarFrame::Truck) {
        const float width = 2.2f + 0.2f * s;
        const float height = 0.7f;
        // The plough's slope faces the street ahead.
        mesh.SetPose({0.0f, 0.3f + height * 0.5f, front + 0.3f}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
        mesh.Wedge(Vector3::Zero(), {width, height, 0.6f}, 0.1f, metal);
        mesh.ResetPose();
        for (int i = 0; i < step; ++i) {
            const float x = (static_cast<float>(i) - (s - 1.0f) * 0.5f) * (width / (s + 1.0f));
            mesh.Box({x, 0.3f + height * 0.5f, front + 0.55f}, {0.08f, height * 0.8f, 0.08f}, rivet);
        }
        return;
    }
    const float width = (frame == CarFrame::Buggy ? 1.6f : 1.8f) + 0.1f * s;
    const float barY = 0.55f;
    mesh.Box({0.0f, barY, front + 0.12f}, {width, 0.22f, 0.2f}, metal);
    for (const float x : {-0.45f, 0.45f})
        mesh.Box({x, barY, front + 0.01f}, {0.1f, 0.12f, 0.1f}, metal);
    for (int i = 0; i < step; ++i) {
        const float x = (static_cast<float>(i) - (s - 1.0f) * 0.5f) * (width / (s + 1.0f));
        mesh.Box({x, barY, front + 0.23f}, {0.06f, 0.06f, 0.04f}, rivet);
    }
}

// One spike per step around the hub, pointing out of the wheel.
void BuildSpike(MeshBuilder& mesh, const Dimensions& car, int step) {
    const std::uint8_t hub = mesh.AddColor(GUNMETAL);
    const std::uint8_t spike = mesh.AddColor(CHROME);
    const float k = car.partScale;
    const float s = static_cast<float>(step);
    mesh.SetPose({0.17f * k, 0.0f, 0.0f}, AlongX());
    mesh.Cylinder(Vector3::Zero(), 0.2f * k, 0.08f * k, 8, hub, hub);
    const float length = (0.22f + 0.04f * s) * k;
    for (int i = 0; i < step; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / s;
        const float radius = step == 1 ? 0.0f : 0.12f * k;
        // In the cone's own frame +Y is the axle, so the ring of spikes lies in its XZ plane.
        mesh.SetPose({0.25f * k, 0.0f, 0.0f}, AlongX());
        mesh.Cone({radius * std::cos(angle), 0.0f, radius * std::sin(angle)}, 0.05f * k, length, 5, spike);
    }
    mesh.ResetPose();
}

// A roof turret: a ring, a breech and barrels that grow longer with the step; more barrels join at the
// higher steps. Modelled in the turret's own frame.
void BuildGun(MeshBuilder& mesh, const Dimensions& car, CarPartShape shape, int step, int maxStep) {
    const std::uint8_t ring = mesh.AddColor(DARK);
    const std::uint8_t body = mesh.AddColor(GUNMETAL);
    const std::uint8_t muzzle = mesh.AddColor(Color::Lerp(STEEL, GOLD, StepProgress(step, maxStep)));
    const float k = car.partScale;
    const float s = static_cast<float>(step);
    int barrels = 1;
    float length = 0.8f + 0.15f * s;
    switch (shape) {
        case CarPartShape::GunForward:
            barrels = step;
            length = 0.9f + 0.2f * s;
            break;
        case CarPartShape::GunBackward:
            barrels = step >= 3 ? 2 : 1;
            length = 1.0f + 0.2f * s;
            break;
        default:
            barrels = 1 + (step >= 3 ? 1 : 0) + (step == maxStep && maxStep >= 4 ? 1 : 0);
            break;
    }
    length *= k;
    mesh.Cylinder(Vector3::Zero(), 0.32f * k, 0.22f * k, 8, ring, ring);
    const float breechY = 0.36f * k;
    mesh.Box({0.0f, breechY, 0.0f}, {0.45f * k, 0.28f * k, 0.5f * k}, body);
    if (shape == CarPartShape::GunBackward) {
        // A shield plate in front of the gunner that grows with the step.
        mesh.Box({0.0f, breechY + 0.1f * k, 0.3f * k}, {(0.6f + 0.1f * s) * k, (0.35f + 0.05f * s) * k, 0.05f * k},
                 body);
    }
    const float spacing = 0.13f * k;
    for (int i = 0; i < barrels; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(barrels - 1) * 0.5f) * spacing;
        const float start = 0.2f * k;
        mesh.Box({x, breechY, start + length * 0.5f}, {0.08f * k, 0.08f * k, length}, body);
        mesh.Box({x, breechY, start + length + 0.04f * k}, {0.11f * k, 0.11f * k, 0.08f * k}, muzzle);
    }
}

// One side exhaust pipe per step, on alternate sides and each a little higher than the last, with flames
// at the last step.
void BuildTube(MeshBuilder& mesh, const Dimensions& car, int step, int maxStep) {
    const std::uint8_t chrome = mesh.AddColor(CHROME);
    const std::uint8_t flame = mesh.AddColor(FLAME);
    const float k = car.partScale;
    const float back = -car.length * 0.5f;
    const float pipeLength = 1.0f * k;
    for (int i = 0; i < step; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const Vector3 start{side * (car.width * 0.5f - 0.05f), (0.4f + 0.12f * static_cast<float>(i)) * k,
                            back + 0.6f * k};
        mesh.SetPose(start, AlongMinusZ());
        mesh.Cylinder(Vector3::Zero(), 0.05f * k, pipeLength, 6, chrome, chrome);
        if (step == maxStep) mesh.Cone({0.0f, pipeLength, 0.0f}, 0.06f * k, 0.25f * k, 5, flame);
    }
    mesh.ResetPose();
}

// The pick-up's hood scoop, one vent per step; the truck's exhaust stacks behind the cab, one per step.
void BuildEngine(MeshBuilder& mesh, const Dimensions& car, CarFrame frame, int step) {
    const float s = static_cast<float>(step);
    if (frame == CarFrame::Truck) {
        const std::uint8_t chrome = mesh.AddColor(CHROME);
        const std::uint8_t soot = mesh.AddColor(DARK);
        const float z = car.length * 0.5f - 1.9f;
        for (int i = 0; i < step; ++i) {
            const float side = (i % 2 == 0) ? 1.0f : -1.0f;
            const float x = side * (car.width * 0.5f - 0.15f - 0.22f * static_cast<float>(i / 2));
            const float height = 1.2f + 0.2f * s;
            mesh.Cylinder({x, car.deckY, z}, 0.09f, height, 6, chrome, soot);
        }
        return;
    }
    const std::uint8_t scoop = mesh.AddColor(STEEL);
    const std::uint8_t vent = mesh.AddColor(DARK);
    const float height = 0.2f + 0.03f * s;
    const Vector3 center{0.0f, car.deckY + height * 0.5f, car.length * 0.5f - 0.75f};
    mesh.Box(center, {0.7f, height, 0.8f}, scoop);
    for (int i = 0; i < step; ++i) {
        const float z = center.z + 0.3f - 0.6f * (static_cast<float>(i) + 0.5f) / s;
        mesh.Box({0.0f, center.y + height * 0.5f + 0.01f, z}, {0.5f, 0.02f, 0.06f}, vent);
    }
}

// A roof wing whose span grows with the step, on two struts, with a propeller at its front.
void BuildPlane(MeshBuilder& mesh, const Dimensions& car, int step) {
    const std::uint8_t wing = mesh.AddColor(Rgb(0xC9CFD6));
    const std::uint8_t strut = mesh.AddColor(DARK);
    const float span = 1.0f + 0.5f * static_cast<float>(step);
    const float wingY = car.roofY + 0.45f;
    for (const float x : {-0.35f, 0.35f})
        mesh.Box({x, car.roofY + 0.22f, -0.2f}, {0.06f, 0.45f, 0.06f}, strut);
    mesh.Box({0.0f, wingY, -0.2f}, {span, 0.06f, 0.7f}, wing);
    const Vector3 hub{0.0f, wingY, 0.25f};
    mesh.Box(hub, {0.1f, 0.1f, 0.12f}, strut);
    for (int blade = 0; blade < 3; ++blade) {
        mesh.SetPose(hub + Vector3{0.0f, 0.0f, 0.08f},
                     Quaternion::Euler(0.0f, 0.0f, 120.0f * static_cast<float>(blade)));
        mesh.Box({0.0f, 0.3f, 0.0f}, {0.08f, 0.6f, 0.02f}, wing);
    }
    mesh.ResetPose();
}

// A dark tyre with a lighter hub and one spoke line across it, axle along X. The follow camera sees a
// wheel from behind and above, edge on to its sides, so the spoke's two ends also cross the tread: as the
// wheel turns they run over it, and they stand still when the car stops.
std::shared_ptr<const engine::Mesh> BuildWheel() {
    MeshBuilder mesh("Wheel");
    const std::uint8_t tyre = mesh.AddColor(TYRE);
    const std::uint8_t hub = mesh.AddColor(STEEL);
    const std::uint8_t spoke = mesh.AddColor(Rgb(0xD0D4DA));
    mesh.SetPose({-0.175f, 0.0f, 0.0f}, AlongX());
    mesh.Cylinder(Vector3::Zero(), 0.45f, 0.35f, 10, tyre, tyre);
    mesh.SetPose({-0.185f, 0.0f, 0.0f}, AlongX());
    mesh.Cylinder(Vector3::Zero(), 0.2f, 0.37f, 6, hub, hub);
    mesh.ResetPose();
    for (const float x : {-0.19f, 0.19f})
        mesh.Box({x, 0.0f, 0.0f}, {0.02f, 0.7f, 0.08f}, spoke);
    for (const float y : {-0.46f, 0.46f})
        mesh.Box({0.0f, y, 0.0f}, {0.37f, 0.04f, 0.22f}, spoke);
    return mesh.Build();
}

// An olive open buggy: low tub, sloped nose, seats under a dark roll bar, the spare wheel at the back.
std::shared_ptr<const engine::Mesh> BuildBuggyBody() {
    MeshBuilder mesh("CarBody_Buggy");
    const std::uint8_t body = mesh.AddColor(Rgb(0x6B7F3A));
    const std::uint8_t trim = mesh.AddColor(DARK);
    const std::uint8_t tyre = mesh.AddColor(TYRE);
    const std::uint8_t glass = mesh.AddColor(GLASS);
    const Dimensions car = DimensionsOf(CarFrame::Buggy);
    // The tub is three boxes split where the dark floor starts and ends: the floor lies just above the
    // middle one's top, and one long top face under it would be drawn over half of it.
    constexpr float FLOOR_BACK = -0.6f;
    constexpr float FLOOR_FRONT = 1.0f;
    const float tubBack = -1.8f;
    const float tubFront = 1.4f;
    for (const auto& [from, to] :
         {std::pair{tubBack, FLOOR_BACK}, std::pair{FLOOR_BACK, FLOOR_FRONT}, std::pair{FLOOR_FRONT, tubFront}})
        mesh.Box({0.0f, 0.6f, (from + to) * 0.5f}, {1.6f, 0.5f, to - from}, body);
    mesh.SetPose({0.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
    mesh.Wedge({0.0f, 0.6f, -1.6f}, {1.6f, 0.5f, 0.4f}, 0.2f, body);  // the nose slopes down to the front
    mesh.ResetPose();
    mesh.Box({0.0f, car.deckY - 0.05f, (FLOOR_BACK + FLOOR_FRONT) * 0.5f}, {1.4f, 0.1f, FLOOR_FRONT - FLOOR_BACK},
             trim);
    for (const float x : {-0.35f, 0.35f})
        mesh.Box({x, car.deckY + 0.2f, -0.3f}, {0.5f, 0.4f, 0.15f}, trim);
    for (const float x : {-0.7f, 0.7f})
        mesh.Box({x, (car.deckY + car.roofY) * 0.5f + 0.05f, -0.5f}, {0.08f, car.roofY - car.deckY + 0.1f, 0.08f},
                 trim);
    mesh.Box({0.0f, car.roofY + 0.05f, -0.5f}, {1.48f, 0.08f, 0.08f}, trim);
    mesh.Box({0.0f, car.deckY + 0.3f, 0.75f}, {1.4f, 0.45f, 0.04f}, glass);
    mesh.SetPose({0.0f, 0.75f, -car.length * 0.5f - 0.05f}, AlongMinusZ());
    mesh.Cylinder(Vector3::Zero(), 0.38f, 0.25f, 10, tyre, tyre);
    mesh.ResetPose();
    return mesh.Build();
}

// A rust pick-up: long lower body, a closed cab with a windscreen, an open bed with low walls behind it
// where the gunner stands.
std::shared_ptr<const engine::Mesh> BuildPickUpBody() {
    MeshBuilder mesh("CarBody_PickUp");
    const std::uint8_t body = mesh.AddColor(Rgb(0xB8642E));
    const std::uint8_t trim = mesh.AddColor(DARK);
    const std::uint8_t glass = mesh.AddColor(GLASS);
    const std::uint8_t bed = mesh.AddColor(Rgb(0x7A4220));
    const Dimensions car = DimensionsOf(CarFrame::PickUp);
    const float half = car.length * 0.5f;
    mesh.Box({0.0f, 0.675f, 0.0f}, {1.8f, 0.65f, car.length}, body);
    mesh.Box({0.0f, (car.deckY + car.roofY) * 0.5f, 0.75f}, {1.7f, car.roofY - car.deckY, 1.2f}, body);
    mesh.Box({0.0f, car.deckY + 0.4f, 1.36f}, {1.5f, 0.45f, 0.03f}, glass);
    mesh.Box({0.0f, car.deckY + 0.01f, -0.95f}, {1.7f, 0.02f, 2.2f}, bed);
    const float wall = 0.35f;
    for (const float x : {-0.87f, 0.87f})
        mesh.Box({x, car.deckY + wall * 0.5f, -0.95f}, {0.06f, wall, 2.3f}, body);
    mesh.Box({0.0f, car.deckY + wall * 0.5f, -half + 0.03f}, {1.8f, wall, 0.06f}, body);
    mesh.Box({0.0f, 0.45f, half + 0.02f}, {1.7f, 0.15f, 0.05f}, trim);
    return mesh.Build();
}

// A steel-blue armoured truck: a heavy chassis, a tall cab up front, armour plates along the rear box and
// a flat roof that holds two soldiers.
std::shared_ptr<const engine::Mesh> BuildTruckBody() {
    MeshBuilder mesh("CarBody_Truck");
    const std::uint8_t body = mesh.AddColor(Rgb(0x3E5C7A));
    const std::uint8_t plate = mesh.AddColor(Rgb(0x2C4258));
    const std::uint8_t glass = mesh.AddColor(GLASS);
    const std::uint8_t trim = mesh.AddColor(DARK);
    const Dimensions car = DimensionsOf(CarFrame::Truck);
    const float half = car.length * 0.5f;
    mesh.Box({0.0f, 0.8f, 0.0f}, {2.1f, 0.8f, car.length}, body);
    mesh.Box({0.0f, (car.deckY + car.roofY) * 0.5f, half - 0.75f}, {2.0f, car.roofY - car.deckY, 1.5f}, body, plate);
    mesh.Box({0.0f, car.deckY + 0.65f, half + 0.01f}, {1.7f, 0.45f, 0.03f}, glass);
    mesh.Box({0.0f, car.deckY + 0.2f, -0.75f}, {2.0f, 0.4f, 3.3f}, body, plate);
    for (int i = 0; i < 4; ++i) {
        const float z = -2.15f + 0.8f * static_cast<float>(i);
        for (const float x : {-1.07f, 1.07f})
            mesh.Box({x, 0.95f, z}, {0.05f, 0.6f, 0.7f}, plate);
    }
    mesh.Box({0.0f, 0.5f, half + 0.03f}, {2.0f, 0.2f, 0.06f}, trim);
    return mesh.Build();
}

}  // namespace car_mesh_detail

std::span<const CarPartFamily> CarPartFamilies() {
    return car_mesh_detail::FAMILIES;
}

bool ParseCarPartKey(std::string_view key, CarPartFamily& family, int& step) {
    for (const CarPartFamily& candidate : car_mesh_detail::FAMILIES) {
        const std::string_view prefix(candidate.prefix);
        if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = key.substr(prefix.size());
        // Steps are single digits; "BuggyGun01" or "BuggyGun1x" are not part keys.
        if (digits.size() != 1 || digits[0] < '1' || digits[0] > '9') continue;
        const int parsed = digits[0] - '0';
        if (parsed > candidate.maxStep) continue;
        family = candidate;
        step = parsed;
        return true;
    }
    return false;
}

std::shared_ptr<const engine::Mesh> BuildCarPartMesh(std::string_view key) {
    CarPartFamily family{};
    int step = 0;
    if (!ParseCarPartKey(key, family, step)) return nullptr;
    engine::MeshBuilder mesh{std::string(key)};
    const car_mesh_detail::Dimensions car = car_mesh_detail::DimensionsOf(family.car);
    switch (family.shape) {
        case CarPartShape::Bump:
            car_mesh_detail::BuildBump(mesh, car, family.car, step, family.maxStep);
            break;
        case CarPartShape::Spike:
            car_mesh_detail::BuildSpike(mesh, car, step);
            break;
        case CarPartShape::Gun:
        case CarPartShape::GunForward:
        case CarPartShape::GunBackward:
            car_mesh_detail::BuildGun(mesh, car, family.shape, step, family.maxStep);
            break;
        case CarPartShape::Tube:
            car_mesh_detail::BuildTube(mesh, car, step, family.maxStep);
            break;
        case CarPartShape::Engine:
            car_mesh_detail::BuildEngine(mesh, car, family.car, step);
            break;
        case CarPartShape::Plane:
            car_mesh_detail::BuildPlane(mesh, car, step);
            break;
    }
    return mesh.Build();
}

std::shared_ptr<const engine::Mesh> BuildCarBodyMesh(std::string_view key) {
    if (key == "CarBody_Buggy") return car_mesh_detail::BuildBuggyBody();
    if (key == "CarBody_PickUp") return car_mesh_detail::BuildPickUpBody();
    if (key == "CarBody_Truck") return car_mesh_detail::BuildTruckBody();
    if (key == "Wheel") return car_mesh_detail::BuildWheel();
    return nullptr;
}

}  // namespace content
