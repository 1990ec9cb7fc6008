#include "game/street/ComboModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/templates/ZombieTemplates.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/state/StreetEvents.h"
#include "game/street/StreetFixture.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/ui/framework/GameUI.h"

namespace combo_model_test {
namespace {

using game::ComboModel;
using game::ComboStep;

constexpr float FRAME = 1.0f / 60.0f;

/// A street with no interface at all: the balance, a game model on street 3 with Power 10, the zombie
/// templates and container, and the combo. Every combo hit the street tells is journaled.
struct BareStreet : street_test::StreetFixture {
    game::GameModel* gameModel = nullptr;
    ComboModel* combo = nullptr;
    game::ZombieContainer* zombies = nullptr;
    std::vector<ComboStep> hits;
    engine::Event<const ComboStep&>::Subscription journal;

    BareStreet() {
        auto balance = std::make_shared<game::GameBalance>();
        balance->ComboCoefficientMultiply = 0.5f;
        balance->ZombieLifeTime = 100.0f;
        balance->ZombieDestroyDelay = 3.0f;
        balance->DeathColor = engine::Color{0.35f, 0.35f, 0.35f, 0.0f};
        game::GameBalance::Use(balance);
        content::RegisterZombieTemplates();
        game::Pool::Init(nullptr);
        gameModel = game::Models::Add<game::GameModel>();
        gameModel->SetGameData(3);
        gameModel->RegionParam(game::GameParamType::Power)->SetValue(10.0);
        combo = game::Models::Add<ComboModel>();
        zombies = game::Models::Add<game::ZombieContainer>();
        zombies->SetZombieType(game::ZombieType::First);
        journal = engine::Event<const ComboStep&>::Subscription(game::StreetEvents::ComboHit(),
                                                                [this](const ComboStep& hit) { hits.push_back(hit); });
    }

    game::ZombieModel* Spawn(game::ZombieState state) {
        game::ZombieModel* zombie = zombies->SpawnZombie();
        zombie->SetPosition({0.0f, 0.0f, 20.0f});
        zombie->SetState(state);
        return zombie;
    }
    void Run(double seconds) {
        for (long i = std::lround(seconds / static_cast<double>(FRAME)); i > 0; --i)
            combo->Update(FRAME);
    }
};

TEST(ComboModel, HordeKillsCountTheComboWithoutAnyPopupLayerAndPayWithTheMultiplierFromBefore) {
    BareStreet street;
    ASSERT_EQ(game::GameUI::Root(), nullptr) << "no interface on this street";
    // A single zombie's kill is no combo hit.
    street.Spawn(game::ZombieState::Run)->OnRaycast();
    EXPECT_EQ(street.combo->Multiplier(), 1);
    EXPECT_EQ(street.combo->Count(), 0);
    EXPECT_TRUE(street.hits.empty());

    for (int hit = 1; hit <= 12; ++hit) {
        SCOPED_TRACE(hit);
        const int before = street.combo->Multiplier();
        const double soft = street.gameModel->Soft();
        street.Spawn(game::ZombieState::Horde)->OnRaycast();
        // Street 3, Power 10, multiply 0.5: the coefficient is 0.5 × the multiplier before the hit × 3.
        const double coefficient = 0.5 * before * 3.0;
        EXPECT_DOUBLE_EQ(street.gameModel->Soft() - soft, 3.0 * std::trunc(coefficient * 10.0));
        EXPECT_EQ(street.combo->Multiplier(), std::min(hit + 1, ComboModel::MAX_COMBO));
        EXPECT_EQ(street.combo->Count(), hit);
        ASSERT_EQ(street.hits.size(), static_cast<std::size_t>(hit));
        EXPECT_EQ(street.hits.back().Multiplier, street.combo->Multiplier());
        EXPECT_EQ(street.hits.back().Count, hit);
        // No camera on this street: the hit is told at the screen's centre.
        EXPECT_EQ(street.hits.back().Viewport, (engine::Vector2{0.5f, 0.5f}));
        street.Run(1.0);
    }
    EXPECT_FALSE(street.log.Contains(engine::LogLevel::Error, "screen")) << "the street asked for no screen";
}

TEST(ComboModel, FifteenQuietSecondsAfterTheLastHitStartTheComboOver) {
    BareStreet street;
    street.combo->Hit({0.2f, 0.3f});
    street.combo->Hit({0.4f, 0.6f});
    ASSERT_EQ(street.hits.size(), 2u);
    EXPECT_EQ(street.hits[1].Viewport, (engine::Vector2{0.4f, 0.6f}));

    // Every hit starts the countdown again: 14 s, a hit, 14.9 s more and the combo still runs.
    street.Run(14.0);
    street.combo->Hit({0.5f, 0.5f});
    street.Run(14.9);
    EXPECT_EQ(street.combo->Multiplier(), 4);
    EXPECT_EQ(street.combo->Count(), 3);
    street.Run(0.2);
    EXPECT_EQ(street.combo->Multiplier(), 1);
    EXPECT_EQ(street.combo->Count(), 0);

    // Over, it waits: any time later the next hit starts a new combo at two.
    street.Run(60.0);
    street.combo->Hit({0.5f, 0.5f});
    EXPECT_EQ(street.combo->Multiplier(), 2);
    EXPECT_EQ(street.combo->Count(), 1);
    street.Run(14.9);
    EXPECT_EQ(street.combo->Count(), 1);
}

}  // namespace
}  // namespace combo_model_test
