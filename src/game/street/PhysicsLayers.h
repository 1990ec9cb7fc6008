#pragma once

#include <cstdint>

namespace game {

/// The physics layers the street uses, and the masks the game's rays and checks build from them.
///
/// Templates put their colliders on these layers; the layer matrix, the touch ray and the ground checks
/// read them. Plain constants.
struct PhysicsLayers {
    /// Spawners, tiles and anything else on the engine's default layer.
    static constexpr int SPAWNER = 0;
    static constexpr int DEFAULT = 0;
    /// Selection colliders, hit only by the finger's ray.
    static constexpr int SELECTION = 3;
    /// The car body: it sets off spawners, tiles, zombies, props and the boss.
    static constexpr int CAR = 8;
    /// Zombie contact triggers.
    static constexpr int ZOMBIE = 9;
    /// The boss's contact trigger.
    static constexpr int BOSS_CONTACT = 10;
    /// The ground under each tile.
    static constexpr int GROUND = 14;
    /// The car's bumper, sticking out ahead of the body.
    static constexpr int BUMPER = 16;
    /// Rag-dolls and debris, which touch nothing.
    static constexpr int DEBRIS = 20;

    /// What the finger's ray hits (8).
    static constexpr std::uint32_t SELECTION_MASK = std::uint32_t{1} << SELECTION;
    /// What the ground checks hit (0x4000).
    static constexpr std::uint32_t GROUND_MASK = std::uint32_t{1} << GROUND;

    /// The mask of one layer (0..31).
    static constexpr std::uint32_t MaskOf(int layer) { return std::uint32_t{1} << static_cast<unsigned>(layer); }
};

}  // namespace game
