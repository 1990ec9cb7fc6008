/*
 * Checks that a car slot parents a zombie to its seat point and reports itself empty once that
 * zombie is gone. Each test builds its own fixture, spawns a zombie and seats it, then ends the
 * zombie from outside the slot: by a kill in one test and by clearing the street in the other.
 * Neither test tells the slot to let go, so emptiness has to follow from the zombie's own state.
 */
#include <gtest/gtest.h>

#include "ZombieFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/street/CarSlot.h"

namespace car_slot_test {

/// A slot on a car-like object, with its zombie point off the object's origin.
struct SlotFixture : zombie_test::ZombieFixture {
    game::CarSlot* slot = nullptr;
    engine::Transform* point = nullptr;

    SlotFixture() {
        engine::GameObject& car = engine.GetScene().CreateGameObject("Car");
        car.Transform().SetPosition({0.0f, 0.0f, 5.0f});
        slot = &car.AddComponent<game::CarSlot>();
        engine::GameObject& seat = engine.GetScene().CreateGameObject("ZombiePoint", &car.Transform());
        seat.Transform().SetLocalPosition({1.0f, 1.2f, -0.5f});
        point = &seat.Transform();
        slot->_zombiePoint = point;
    }
};

TEST(CarSlot, SeatsTheZombieOnItsPointUntilTheZombieDies) {
    SlotFixture f;
    game::ZombieModel* zombie = f.SpawnAt({3.0f, 0.0f, 20.0f});
    ASSERT_TRUE(f.slot->IsEmpty());
    f.slot->SetZombie(zombie);
    EXPECT_EQ(f.slot->CurrentZombie(), zombie);
    EXPECT_EQ(zombie->Transform()->Parent(), f.point);
    // The zombie was spawned at (3, 0, 20), so a zero local position shows that seating moved it
    // onto the point instead of keeping its world place.
    EXPECT_EQ(zombie->Transform()->LocalPosition(), engine::Vector3::Zero());

    zombie->Kill();
    EXPECT_TRUE(f.slot->IsEmpty());
}

TEST(CarSlot, AZombieRemovedFromTheStreetLeavesTheSlotEmpty) {
    SlotFixture f;
    game::ZombieModel* zombie = f.SpawnAt({3.0f, 0.0f, 20.0f});
    f.slot->SetZombie(zombie);
    f.zombies->Clear();
    EXPECT_TRUE(f.slot->IsEmpty());
    EXPECT_EQ(f.slot->CurrentZombie(), nullptr);
}

}  // namespace car_slot_test
