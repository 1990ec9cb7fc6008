#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Mesh.h"

namespace content {

/// What a car part looks like as it is upgraded; the key of a part mesh is its family's prefix followed by
/// the step (BuggyGun3).
enum class CarPartShape { Bump, Spike, Gun, Tube, Engine, GunForward, GunBackward, Plane };

/// The car a family belongs to; sets the part's scale and where on the body it sits.
enum class CarFrame { Buggy, PickUp, Truck };

struct CarPartFamily {
    const char* prefix;
    CarFrame car;
    CarPartShape shape;
    int maxStep;
};

/// Every upgradable part family, in catalogue order.
std::span<const CarPartFamily> CarPartFamilies();

/// The family and step a part key names; false for anything else (a step out of the family's range, an
/// unknown prefix, trailing characters).
bool ParseCarPartKey(std::string_view key, CarPartFamily& family, int& step);

/// A part mesh for "<prefix><step>". Where the mesh sits:
/// - bumps, pipes, engines and roof rigs are modelled in the car's own frame (origin on the ground under
///   the body's centre, +Z forward), so their node sits at the car's origin;
/// - guns are modelled in the turret's frame (origin at the turret's pivot on the roof, firing along +Z);
/// - spikes are modelled in a wheel hub's frame (origin at the hub, axle along X, pointing out along +X),
///   for the spinning wheel nodes; the left wheels turn theirs 180° about Y.
/// Null when the key names no part.
std::shared_ptr<const engine::Mesh> BuildCarPartMesh(std::string_view key);

/// The body meshes, in the car's own frame.
inline constexpr const char* CAR_BODY_KEYS[] = {"CarBody_Buggy", "CarBody_PickUp", "CarBody_Truck", "Wheel"};

/// "CarBody_Buggy", "CarBody_PickUp", "CarBody_Truck", and "Wheel" (a hub-frame tyre of radius 0.45 and
/// width 0.35, axle along X, with a spoke so its turning shows). Null for any other key.
std::shared_ptr<const engine::Mesh> BuildCarBodyMesh(std::string_view key);

}  // namespace content
