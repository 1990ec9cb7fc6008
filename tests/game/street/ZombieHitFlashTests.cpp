// The white flash of a killed zombie: it shows at the hit, gives way to the dead tint, and never reaches
// a view the pool has handed out again.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/street/ZombieFixture.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieView.h"

namespace zombie_test {
namespace {

constexpr engine::Vector3 FLASH_SPOT{0.0f, 0.0f, 30.0f};

TEST(ZombieHitFlash, AKillFlashesWhiteAndAViewPooledMidFlashComesBackAlive) {
    Stats stats;
    stats.destroyDelay = 0.02f;  // gone before the flash would end
    ZombieFixture f(stats);
    game::ZombieModel* zombie = f.SpawnAt(FLASH_SPOT);
    game::ZombieView* view = zombie->View();
    ASSERT_NE(view, nullptr);
    engine::MeshRenderer* renderer = view->MaterialsContainers().at(0).MeshRenderer.Get();
    const std::vector<engine::Color> alive = renderer->Materials();

    zombie->OnRaycast();
    ASSERT_TRUE(view->Flashing());
    f.Run(0.05f);  // removed and pooled while still white
    game::ZombieModel* next = f.SpawnAt(FLASH_SPOT);
    ASSERT_EQ(next->View(), view) << "the pool hands the same copy out again";
    EXPECT_FALSE(view->Flashing()) << "the pop ends the flash";
    f.Run(game::ZombieView::HIT_FLASH_SECONDS * 2.0f);
    EXPECT_EQ(renderer->Materials(), alive) << "the living zombie keeps its colours";
}

}  // namespace
}  // namespace zombie_test
