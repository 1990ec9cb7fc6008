#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

/// The scene roots the street's views are spawned under: the cars and their bullets, the zombies and their
/// hordes, the boss, the swipe trail, the effects, and the interface root that the interface effects play
/// under.
///
/// A static facade over the current game context, so every session has its own roots. The composition root
/// fills it once at start-up (`MainGame` when it wakes, from the main scene's editor values); a street built
/// without the main scene (tools, tests) may fill it itself. A root that was never set, or whose object is
/// gone, reads as null.
class StreetScene {
public:
    /// Every root, as the main scene publishes them.
    struct Roots {
        engine::Ref<engine::Transform> Root, Car, Victim, Gift, Boss, SwipeTrail, Vfx, Zombie, Soldier, Prop;
        /// The interface root (the interface effects play under its effect container).
        engine::Ref<engine::Transform> Interface;
    };

    /// Replaces every root of the current context.
    static void Set(const Roots& roots);
    static const Roots& Get();

    static engine::Transform* Root() { return Get().Root.Get(); }
    static engine::Transform* CarContainer() { return Get().Car.Get(); }
    static engine::Transform* VictimContainer() { return Get().Victim.Get(); }
    static engine::Transform* GiftContainer() { return Get().Gift.Get(); }
    static engine::Transform* BossContainer() { return Get().Boss.Get(); }
    static engine::Transform* SwipeTrailContainer() { return Get().SwipeTrail.Get(); }
    static engine::Transform* VfxContainer() { return Get().Vfx.Get(); }
    static engine::Transform* ZombieContainer() { return Get().Zombie.Get(); }
    static engine::Transform* SoldierContainer() { return Get().Soldier.Get(); }
    static engine::Transform* PropContainer() { return Get().Prop.Get(); }
    static engine::Transform* InterfaceRoot() { return Get().Interface.Get(); }
};

}  // namespace game
