/*
 * Drives the items window through the life of a shop: buying rows by simulated clicks, taps, held
 * presses and automatic chains, reaching the caps, and moving on to the next car. Shop boots a
 * headless game, makes sure the window's templates are registered, and builds the rows; a test
 * then sets the money, acts, and reads back levels, prices, progress, labels and car parts. Tests
 * that tap or hold open the window first, because they work through screen positions and input
 * frames, while simulated clicks and direct calls do not need that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/templates/ItemsTemplates.h"
#include "engine/app/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/core/GameFlag.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/numbers/MathModel.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/state/GameSettings.h"
#include "game/street/CarComponentView.h"
#include "game/street/CarModel.h"
#include "game/street/CarView.h"
#include "game/street/Pool.h"
#include "game/street/Prefabs.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/ItemUI.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace items_window_tests {

using game::GameParamType;
using game::ItemsWindow;
using game::ItemUI;

/// The game booted headless on the shipped balance, with the items window built for the car at level 1 (the
/// buggy sells machine gun, wheel spikes, battering ram and exhaust pipes, in that order). Money is set
/// directly; frames run the game as the player sees it.
struct Shop {
    game_test::HeadlessGame game;
    // Declared after the game because it is built from the game's context; destruction runs in
    // reverse, so the scope ends while the game still exists.
    game::ContextScope scope{game.Context()};
    ItemsWindow* window = nullptr;

    /// `tweak` changes a copy of the shipped balance before the shop is built.
    explicit Shop(const std::function<void(game::GameBalance&)>& tweak = nullptr) {
        game.Boot();
        if (tweak) {
            // Boot has to come first, since the copy is taken from the balance that is current
            // after it. Use in turn has to precede UpdateStore, so that the rows are built from
            // the changed numbers.
            auto balance = std::make_shared<game::GameBalance>(*game::GameBalance::Current());
            tweak(*balance);
            game::GameBalance::Use(balance);
        }
        // The catalogue may already carry the shop; a second registration would be refused.
        if (!game::ScreenTemplates::Has(typeid(ItemsWindow))) content::RegisterItemsTemplates();
        window = game::GameUI::Get<ItemsWindow>();
        // The null check leaves it to a test to report an absent window, instead of crashing
        // inside the constructor.
        if (window != nullptr) window->UpdateStore();
    }

    game::GameModel& Model() { return *game::GameModel::Instance(); }
    game::GameParam& Param(GameParamType type) { return *Model().RegionParam(type); }
    void SetSoft(double amount) { Param(GameParamType::Soft).SetValue(amount); }
    double Soft() { return Param(GameParamType::Soft).Value(); }

    // Searches again on each call, so it keeps working after a rebuild has replaced the rows. If
    // no row has the stat, it records a failure and returns the first row merely to have something
    // to return, which needs a shop with at least one row.
    ItemUI& Row(GameParamType type) {
        for (ItemUI* item : window->Items()) {
            if (item->Param() == type) return *item;
        }
        ADD_FAILURE() << "no row for " << game::EnumTools::Name(type);
        return *window->Items().front();
    }
    // Adds the price of the next level just before each click, so the money already in hand is
    // left as it was: with 7 in hand and a price of 15, the sum goes to 22 and back to 7. The
    // price is read again on each pass because it grows with the level.
    void Buy(GameParamType type, int times) {
        for (int i = 0; i < times; ++i) {
            SetSoft(Soft() + Row(type).GetItemPrice());
            Row(type).PurchaseButton()->SimulateClick();
        }
    }
    /// Buys every row up to its cap, paying for it.
    void CapEveryRow() {
        for (ItemUI* item : window->Items()) {
            // The guard ends the loop after 100 purchases even if a row never reports itself
            // complete.
            for (int guard = 0; guard < 100 && !item->IsCompleted(); ++guard)
                Buy(item->Param(), 1);
        }
    }
    /// Opens the window and lets its opening animation finish.
    void OpenWindow() {
        window->Open();
        game.Frames(40);
    }
    void Press(const std::string& path) {
        const auto centre = game::InterfaceLookup::ElementCentre(path);
        // A failed ASSERT leaves just this function, so after an unknown path the calling test
        // still runs on, with the failure recorded.
        ASSERT_TRUE(centre.has_value()) << path;
        game.Frame({engine::InputEvent::PointerDown(*centre)});
    }
    void Release() { game.Frame({engine::InputEvent::PointerUp()}); }
    void Tap(const std::string& path) {
        // Press and release go in separate frames, so the game sees a finger go down and then come
        // up.
        Press(path);
        Release();
    }
    /// The steps the street car's parts of `stat` show next.
    std::vector<int> PartSteps(GameParamType stat) {
        std::vector<int> steps;
        for (game::CarComponentView* part : Model().Car()->View()->CarComponentViews()) {
            // A stat can have several parts or none, so the steps come back as a list in the order
            // of the car's views, and tests compare them index by index.
            if (part->CarParamType() == stat) steps.push_back(part->CurrentLevel());
        }
        return steps;
    }
};

// Passed to Shop as its tweak, so the setting is in place before the rows are built.
void FastBuy(game::GameBalance& balance) {
    balance.FastBuy = true;
}

// An unset text yields a readable marker, so a comparison fails with a clear message instead of
// dereferencing nothing.
std::string Label(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string("<no label>");
}

bool Shown(const engine::Component* component) {
    return component != nullptr && component->GameObject().ActiveInHierarchy();
}

TEST(ItemsWindow, TheBuggysShopListsItsFourRowsInBalanceOrderWithTheNextCarsPrice) {
    Shop shop;
    ASSERT_NE(shop.window, nullptr);
    std::vector<GameParamType> rows;
    for (ItemUI* item : shop.window->Items())
        rows.push_back(item->Param());
    // Compares the order as well as the contents, because other tests address rows by index in
    // their element paths.
    EXPECT_EQ(rows, (std::vector<GameParamType>{GameParamType::Power, GameParamType::CriticalChance,
                                                GameParamType::PassivePower, GameParamType::MaxOfflineTime}));
    EXPECT_DOUBLE_EQ(shop.window->CarPrice(), 14000.0);
    EXPECT_DOUBLE_EQ(shop.window->GetProgress()->TargetValue(), 40.0) << "four rows capped at 10 each";
    EXPECT_FALSE(shop.window->IsCompleted());
    EXPECT_EQ(Label(shop.window->_fishLevelInfo), "Level 1");
}

TEST(ItemsWindow, AChangeOfLanguageRelabelsTheRowsAlreadyBuiltAndTheLevelLine) {
    Shop shop;
    ItemUI& gun = shop.Row(GameParamType::Power);
    shop.Buy(GameParamType::Power, 1);
    const std::string englishName = Label(gun._name);
    const std::string englishInfo = Label(gun._info);
    const std::string englishLevel = Label(shop.window->_fishLevelInfo);

    // No UpdateStore follows, so the row reference stays in use and the new wording has to reach
    // labels that already exist.
    game::GameSettings::Instance().SetLanguage(game::Language::Ru);
    ASSERT_EQ(game::Localization::CurrentLanguage(), game::Language::Ru);
    EXPECT_NE(Label(gun._name), englishName);
    EXPECT_EQ(Label(gun._name), game::Localization::Localized("Machine Gun"));
    EXPECT_NE(Label(gun._info), englishInfo);
    EXPECT_NE(Label(gun._info).find(std::to_string(gun.ItemProp()->IntValue())), std::string::npos)
        << "the stat is still in the line: " << Label(gun._info);
    EXPECT_EQ(Label(gun._stateText), game::Localization::Localized("Buy"));
    EXPECT_NE(Label(shop.window->_fishLevelInfo), englishLevel);
    // Looks for the digit alone, which keeps the check free of the translated wording.
    EXPECT_NE(Label(shop.window->_fishLevelInfo).find('1'), std::string::npos) << Label(shop.window->_fishLevelInfo);

    // Going back must give the very same strings, which shows that the labels are made afresh from
    // their values and not altered step by step.
    game::GameSettings::Instance().SetLanguage(game::Language::En);
    EXPECT_EQ(Label(gun._name), englishName);
    EXPECT_EQ(Label(gun._info), englishInfo);
    EXPECT_EQ(Label(shop.window->_fishLevelInfo), englishLevel);
}

TEST(ItemsWindow, BuyingARowSpendsItsPriceAndRaisesTheStatAndItsPrice) {
    for (GameParamType stat : {GameParamType::Power, GameParamType::CriticalChance, GameParamType::PassivePower,
                               GameParamType::MaxOfflineTime}) {
        SCOPED_TRACE(game::EnumTools::Name(stat));
        // A new shop for each stat, because the window's bar sums the purchases of its rows and is
        // expected to read exactly 1.
        Shop shop;
        ItemUI& row = shop.Row(stat);
        const double price = row.GetItemPrice();
        const double before = row.ItemProp()->Value();
        const auto balance = game::GameBalance::Current();
        const game::CarType buggy = shop.Model().Car()->GetCarType();
        EXPECT_DOUBLE_EQ(price, game::MathModel::ComputeValue(*balance, game::MathModel::PriceOf(stat), 1, buggy));

        // The extra 7 shows that exactly the price is taken, and it is too little for the next
        // level, so the button must go dead after the click.
        shop.SetSoft(price + 7.0);
        ASSERT_TRUE(row.PurchaseButton()->Interactable());
        row.PurchaseButton()->SimulateClick();

        EXPECT_DOUBLE_EQ(shop.Soft(), 7.0);
        // The stat and its price are two separate parameters that have to climb together, here
        // both from level 1 to 2.
        EXPECT_EQ(row.ItemProp()->Level(), 2);
        EXPECT_EQ(row.ItemPrice()->Level(), 2);
        EXPECT_DOUBLE_EQ(row.ItemProp()->Value(), game::MathModel::ComputeValue(*balance, stat, 2, buggy));
        // The stat may stay equal from one level to the next and must merely not fall, whereas the
        // price has to rise strictly.
        EXPECT_GE(row.ItemProp()->Value(), before);
        EXPECT_GT(row.GetItemPrice(), price) << "the next level costs more";
        EXPECT_DOUBLE_EQ(row.GetProgress()->CurrentValue(), 1.0);
        EXPECT_DOUBLE_EQ(shop.window->GetProgress()->CurrentValue(), 1.0) << "the whole-car bar counts it";
        // The mark counts purchases, not the stat's level: at level 2 one purchase has been made.
        EXPECT_EQ(Label(row._levelIndex), "L1");
        EXPECT_FALSE(row.PurchaseButton()->Interactable()) << "7 does not buy the next level";
    }
}

TEST(ItemsWindow, ARowsButtonFollowsTheMoneyAndTheInfoLineFollowsTheStat) {
    Shop shop;
    ItemUI& gun = shop.Row(GameParamType::Power);
    const double price = gun.GetItemPrice();
    // The cases sit on both sides of the limit: one below the price is refused, and the exact
    // price is enough.
    for (const auto& [soft, interactable] :
         std::vector<std::pair<double, bool>>{{0.0, false}, {price - 1.0, false}, {price, true}, {1e9, true}}) {
        shop.SetSoft(soft);
        EXPECT_EQ(gun.PurchaseButton()->Interactable(), interactable) << soft;
        EXPECT_EQ(gun.CanUpgrade(), interactable) << soft;
    }
    EXPECT_FALSE(Shown(gun._levelIndex.Get())) << "no purchase yet, no level mark";
    const std::string info = Label(gun._info);
    // The placeholder must have been replaced by the stat's number.
    EXPECT_EQ(info.find("{0}"), std::string::npos) << info;
    EXPECT_NE(info.find(std::to_string(gun.ItemProp()->IntValue())), std::string::npos) << info;
    shop.Buy(GameParamType::Power, 3);
    // The cast drops any fraction, so the check looks for the whole-number part of the stat.
    EXPECT_NE(Label(gun._info).find(std::to_string(static_cast<long long>(gun.ItemProp()->Value()))), std::string::npos)
        << Label(gun._info);
}

TEST(ItemsWindow, TheAffordableRowCountIsTheItemsBadge) {
    Shop shop;
    // The buggy's first levels cost 15 (gun), 20 (spikes), 13 (ram) and 28 (pipes).
    for (const auto& [soft, rows] :
         std::vector<std::pair<double, int>>{{0, 0}, {13, 1}, {14, 1}, {15, 2}, {20, 3}, {27, 3}, {28, 4}}) {
        // Each row is judged against the full amount by itself, not against what the other rows
        // would leave: at 27 the ram, gun and spikes count as three, though together they cost 13
        // + 15 + 20 = 48. The pairs 14/15 and 27/28 check that the exact price is enough.
        shop.SetSoft(soft);
        EXPECT_EQ(shop.window->GetUpgradeParam(), rows) << soft;
    }
}

TEST(ItemsWindow, ARowAtItsCapShowsMaxAndStaysDisabledWhateverTheMoney) {
    Shop shop;
    ItemUI& gun = shop.Row(GameParamType::Power);
    // Nine purchases stop one short of the cap. Levels start at 1, so the tenth purchase brings
    // level 11.
    shop.Buy(GameParamType::Power, 9);
    EXPECT_FALSE(gun.IsCompleted());
    shop.Buy(GameParamType::Power, 1);
    ASSERT_TRUE(gun.IsCompleted()) << "the buggy's cap is 10 purchases";
    EXPECT_EQ(gun.ItemProp()->Level(), 11);
    EXPECT_EQ(Label(gun._stateText), game::Localization::Localized("Max"));
    EXPECT_FALSE(Shown(gun._price.Get()));
    shop.SetSoft(1e12);
    EXPECT_FALSE(gun.PurchaseButton()->Interactable());
    EXPECT_FALSE(gun.CanUpgrade());
    // Calls the row directly, past the disabled button, so the row's own check has to refuse.
    gun.Purchase();
    EXPECT_DOUBLE_EQ(shop.Soft(), 1e12) << "a capped row sells nothing, even when asked directly";
    EXPECT_EQ(gun.ItemProp()->Level(), 11);
    EXPECT_EQ(shop.window->GetUpgradeParam(), 3) << "the other three rows are still for sale";
}

TEST(ItemsWindow, ARowNeverSpendsMoneyThatIsNotThere) {
    Shop shop;
    ItemUI& gun = shop.Row(GameParamType::Power);
    shop.SetSoft(gun.GetItemPrice() - 1.0);
    // One short of the price and again past the button: level, progress and money must all stay
    // put.
    gun.Purchase();
    EXPECT_EQ(gun.ItemProp()->Level(), 1);
    EXPECT_DOUBLE_EQ(gun.GetProgress()->CurrentValue(), 0.0);
    EXPECT_DOUBLE_EQ(shop.Soft(), gun.GetItemPrice() - 1.0);
}

TEST(ItemsWindow, RowCapsComeFromTheCarLevelAndTheGunLevelForSoldiers) {
    Shop shop;
    struct Case {
        GameParamType row;
        int carLevel;
        int cap;
    };
    for (const Case& c : std::vector<Case>{{GameParamType::Power, 1, 10},
                                           {GameParamType::Power, 2, 20},
                                           {GameParamType::CriticalChance, 3, 30},
                                           {GameParamType::SoldierLevel, 2, 5},
                                           {GameParamType::SoldierLevel, 3, 5},
                                           {GameParamType::Power, 9, 30}}) {
        // Power at car level 9 gets 30, the same as level 3, because the table's last entry serves
        // for later levels. Soldiers get 5 at either car level, since their cap does not follow
        // the car.
        EXPECT_EQ(ItemUI::CapFor(c.row, c.carLevel), c.cap) << game::EnumTools::Name(c.row) << " " << c.carLevel;
    }
}

TEST(ItemsWindow, PartStepsPerCarLevelKeepTheLastStepPastTheThirdCar) {
    struct Case {
        int carLevel;
        int previous;
        int step;
    };
    for (const Case& c : std::vector<Case>{
             {1, 0, 2}, {2, 2, 5}, {3, 5, 10}, {4, 0, 10}, {7, 5, 10}, {0, 5, 5}, {0, 0, 0}, {-1, 2, 2}}) {
        // Levels 1, 2 and 3 give 2, 5 and 10 whatever the previous step was, and later levels stay
        // at 10. Level 0 and below hand the previous step back, so (0, 5) gives 5 and (0, 0) gives
        // 0.
        EXPECT_EQ(ItemUI::StepFor(c.carLevel, c.previous), c.step) << c.carLevel << " after " << c.previous;
    }
}

TEST(ItemsWindow, ACarLevelPastTheStepTableKeepsTheLastStep) {
    // A fourth car level with its own cap but no part step of its own: the rows get the third car's step,
    // never a division by zero.
    Shop shop([](game::GameBalance& balance) { balance.CapsForCarLevel.push_back(40); });
    shop.Param(GameParamType::CarLevel).SetLevel(4);
    // The constructor built the rows for car level 1, so they have to be built again before the
    // first row is taken.
    shop.window->UpdateStore();
    ASSERT_FALSE(shop.window->Items().empty());
    ItemUI& row = *shop.window->Items().front();
    EXPECT_EQ(row.UpgradePerLevels(), 10);
    shop.SetSoft(row.GetItemPrice());
    row.Purchase();
    EXPECT_EQ(row.ItemProp()->Level(), 2);
    // The pushed value lands in entry 4 of the caps table, right after the 30 of level 3, and so
    // becomes the target for car level 4.
    EXPECT_DOUBLE_EQ(row.GetProgress()->TargetValue(), 40.0);
}

TEST(ItemsWindow, TheCarsPartStepsAtEverySecondPurchaseOfTheBuggy) {
    Shop shop;
    ASSERT_EQ(shop.Row(GameParamType::Power).UpgradePerLevels(), 2);
    const std::vector<int> start = shop.PartSteps(GameParamType::Power);
    const std::vector<int> spikes = shop.PartSteps(GameParamType::CriticalChance);
    ASSERT_FALSE(start.empty()) << "the buggy has a gun part";
    // After k purchases the gun shows step 1 + k / 2, so the next step to show is one above.
    for (int purchases = 1; purchases <= 8; ++purchases) {
        // The integer division gives the expected growth: purchase 1 adds nothing, purchases 2 and
        // 3 show one step more, and purchase 8 shows four. Eight stays below the cap of 10.
        shop.Buy(GameParamType::Power, 1);
        for (std::size_t i = 0; i < start.size(); ++i)
            EXPECT_EQ(shop.PartSteps(GameParamType::Power)[i], start[i] + purchases / 2) << purchases << " purchases";
    }
    EXPECT_EQ(shop.PartSteps(GameParamType::CriticalChance), spikes) << "another stat's parts stay as they were";
}

TEST(ItemsWindow, TheFirstBatteringRamPurchaseUnlocksRamDamage) {
    Shop shop;
    ASSERT_FALSE(shop.Model().Flags.Has(game::GameFlag::PassivePower));
    // Buying the gun first proves that the flag depends on which row is bought and not on the
    // first purchase of any kind.
    shop.Buy(GameParamType::Power, 1);
    EXPECT_FALSE(shop.Model().Flags.Has(game::GameFlag::PassivePower)) << "the gun is not the ram";
    shop.Buy(GameParamType::PassivePower, 1);
    EXPECT_TRUE(shop.Model().Flags.Has(game::GameFlag::PassivePower));
}

TEST(ItemsWindow, TheNewCarButtonAsksForTheNextLevelUntilEveryRowIsCapped) {
    Shop shop;
    shop.OpenWindow();
    shop.SetSoft(1e9);
    shop.window->Redraw();
    game::BaseButton& newCar = *shop.window->_upgradeFishButton;
    EXPECT_FALSE(newCar.Interactable()) << "money alone does not buy the car";
    EXPECT_FALSE(shop.window->GetEvolution());
    EXPECT_EQ(Label(shop.window->_upgradeFishText),
              game::Localization::Localized(game::ItemsWindow::NEW_CAR_LEVEL_KEY, std::string("2")));
    EXPECT_NE(Label(shop.window->_upgradeFishText).find('2'), std::string::npos) << "the level it needs is shown";

    shop.CapEveryRow();
    ASSERT_TRUE(shop.window->IsCompleted());
    // The line moves to the next car's level as soon as the shop is full, while the car itself is
    // still at level 1.
    EXPECT_EQ(Label(shop.window->_fishLevelInfo), "Level 2");
    EXPECT_EQ(shop.Param(GameParamType::ParamLevelCap).Level(), 2) << "the full shop is counted";
    // The rebuild finds the rows already full, which must not be taken for filling the shop a
    // second time.
    shop.window->UpdateStore();
    EXPECT_TRUE(shop.window->IsCompleted()) << "a rebuilt full shop is still full";
    EXPECT_EQ(shop.Param(GameParamType::ParamLevelCap).Level(), 2) << "and is not counted again";
    // One below the price and then the exact price, with the rows already capped, so money alone
    // decides here.
    shop.SetSoft(13999.0);
    EXPECT_FALSE(newCar.Interactable()) << "the next car costs 14000";
    EXPECT_FALSE(shop.window->GetEvolution());
    shop.SetSoft(14000.0);
    EXPECT_TRUE(newCar.Interactable());
    EXPECT_TRUE(shop.window->GetEvolution());
    const std::string priceText = Label(shop.window->_upgradeFishText);
    EXPECT_NE(priceText.find(game::PrettyPrint::ToFormattedString(14000.0)), std::string::npos) << priceText;
    EXPECT_NE(priceText.find("<sprite name=Soft>"), std::string::npos) << priceText;
}

TEST(ItemsWindow, BuyingTheNextCarChangesTheBodyAndRestartsEveryRowAtLevelOne) {
    Shop shop;
    shop.OpenWindow();
    shop.CapEveryRow();
    // The price of the next car plus 5, so the remainder shows that the price was taken exactly
    // once.
    shop.SetSoft(14000.0 + 5.0);
    game::CarModel& car = *shop.Model().Car();
    ASSERT_EQ(car.GetCarType(), game::CarType::Buggy);
    shop.Tap("ItemsWindow/UpgradeFishButton");

    EXPECT_EQ(shop.Param(GameParamType::CarLevel).Level(), 2);
    EXPECT_DOUBLE_EQ(shop.Soft(), 5.0);
    EXPECT_EQ(car.GetCarType(), game::CarType::PickUp);
    ASSERT_NE(car.View(), nullptr);
    EXPECT_EQ(car.View()->CarType(), game::CarType::PickUp) << "the street car was rebuilt";
    ASSERT_NE(car.GarageVersion(), nullptr);
    EXPECT_EQ(car.GarageVersion()->CarType(), game::CarType::PickUp) << "and its garage copy";

    std::vector<GameParamType> rows;
    // Reads the list again after the purchase, because the new car has six rows where the old one
    // had four.
    for (ItemUI* item : shop.window->Items()) {
        rows.push_back(item->Param());
        SCOPED_TRACE(game::EnumTools::Name(item->Param()));
        EXPECT_EQ(item->ItemProp()->Level(), 1);
        EXPECT_EQ(item->ItemPrice()->Level(), 1);
        EXPECT_DOUBLE_EQ(item->GetProgress()->CurrentValue(), 0.0);
        EXPECT_FALSE(item->IsCompleted());
        // Car level 2 caps its rows at 20, while soldiers keep the 5 that comes from the gun
        // levels.
        EXPECT_DOUBLE_EQ(item->GetProgress()->TargetValue(), item->Param() == GameParamType::SoldierLevel ? 5.0 : 20.0);
    }
    EXPECT_EQ(rows, (std::vector<GameParamType>{GameParamType::Power, GameParamType::CriticalChance,
                                                GameParamType::PassivePower, GameParamType::MaxOfflineTime,
                                                GameParamType::SpawnVictimDelay, GameParamType::SoldierLevel}));
    EXPECT_DOUBLE_EQ(shop.Row(GameParamType::Power).GetItemPrice(), 1100.0) << "the pick-up's prices";
    EXPECT_DOUBLE_EQ(shop.Row(GameParamType::Power).ItemProp()->Value(), 30.0)
        << "and its stats: a new car never shoots weaker";
    EXPECT_DOUBLE_EQ(shop.window->CarPrice(), 2250000.0);
    EXPECT_FALSE(shop.window->IsCompleted());
    EXPECT_FALSE(shop.window->_upgradeFishButton->Interactable());
    // Unchanged by the purchase: the line said this once the old shop was full, and the new shop
    // starts empty at that level.
    EXPECT_EQ(Label(shop.window->_fishLevelInfo), "Level 2");
}

TEST(ItemsWindow, SoldierPurchasesNeverStepACarPartAndThePickUpStepsEveryFifth) {
    Shop shop;
    shop.CapEveryRow();
    // Enough for the 14000 of the next car. What is left over does not matter, because Buy brings
    // its own money.
    shop.SetSoft(20000.0);
    shop.window->UpgradeCar();
    ASSERT_EQ(shop.Param(GameParamType::CarLevel).Level(), 2);
    EXPECT_EQ(shop.Row(GameParamType::Power).UpgradePerLevels(), 5);
    std::vector<std::vector<int>> before;
    for (GameParamType stat : {GameParamType::Power, GameParamType::CriticalChance, GameParamType::PassivePower,
                               GameParamType::MaxOfflineTime, GameParamType::SpawnVictimDelay})
        before.push_back(shop.PartSteps(stat));
    // Five purchases are both the soldiers' full cap and the pick-up's step length, so a part
    // wrongly tied to soldiers would have moved by now.
    shop.Buy(GameParamType::SoldierLevel, 5);
    std::vector<std::vector<int>> after;
    for (GameParamType stat : {GameParamType::Power, GameParamType::CriticalChance, GameParamType::PassivePower,
                               GameParamType::MaxOfflineTime, GameParamType::SpawnVictimDelay})
        after.push_back(shop.PartSteps(stat));
    EXPECT_EQ(after, before);
    const std::vector<int> gun = shop.PartSteps(GameParamType::Power);
    // Four purchases stop one short of the step of 5, so the gun must look the same until the next
    // one.
    shop.Buy(GameParamType::Power, 4);
    EXPECT_EQ(shop.PartSteps(GameParamType::Power), gun);
    shop.Buy(GameParamType::Power, 1);
    for (std::size_t i = 0; i < gun.size(); ++i)
        EXPECT_EQ(shop.PartSteps(GameParamType::Power)[i], gun[i] + 1) << "the fifth purchase steps the gun";
}

TEST(ItemsWindow, AtTheLastCarTheNewCarButtonSaysComingSoon) {
    Shop shop;
    shop.Param(GameParamType::CarLevel).SetLevel(game::GameBalance::Current()->MaxCarLevel);
    shop.window->UpdateStore();
    shop.CapEveryRow();
    // More money than any purchase here needs, so the button can be dead just for want of a next
    // car.
    shop.SetSoft(1e15);
    EXPECT_FALSE(shop.window->_upgradeFishButton->Interactable());
    EXPECT_EQ(Label(shop.window->_upgradeFishText), game::Localization::Localized("Coming Soon."));
    const int level = shop.Param(GameParamType::CarLevel).Level();
    // The direct call goes past the disabled button and must neither raise the level nor take
    // money.
    shop.window->UpgradeCar();
    EXPECT_EQ(shop.Param(GameParamType::CarLevel).Level(), level);
    EXPECT_DOUBLE_EQ(shop.Soft(), 1e15);
}

TEST(ItemsWindow, ThePlayerBuysARowByTappingItsBuyButton) {
    Shop shop;
    shop.OpenWindow();
    ASSERT_TRUE(shop.window->IsOpened());
    shop.SetSoft(100.0);
    // Read before the tap, because buying raises it.
    const double price = shop.Row(GameParamType::CriticalChance).GetItemPrice();
    // Row indexes in paths start at 0, so this is the second row.
    shop.Tap("ItemsWindow/ItemUI[1]/Buy");
    EXPECT_EQ(shop.Row(GameParamType::CriticalChance).ItemProp()->Level(), 2) << "row 1 is the wheel spikes";
    EXPECT_DOUBLE_EQ(shop.Soft(), 100.0 - price);
    EXPECT_EQ(shop.Row(GameParamType::Power).ItemProp()->Level(), 1);
}

TEST(ItemsWindow, HoldingBuyRepeatsAndStopsWhenTheMoneyRunsOut) {
    Shop shop;
    shop.OpenWindow();
    ItemUI& gun = shop.Row(GameParamType::Power);
    // Four levels: 15 + 24 + 34 + 47, and a little over.
    shop.SetSoft(15.0 + 24.0 + 34.0 + 47.0 + 3.0);
    shop.Press("ItemsWindow/ItemUI[0]/Buy");
    // The finger stays down from here until Release, and these frames fall inside the wait before
    // the repeat begins.
    shop.game.Frames(20);
    EXPECT_EQ(gun.ItemProp()->Level(), 1) << "a press alone buys nothing before the repeat starts";
    shop.game.Frames(60 * 3);
    EXPECT_EQ(gun.ItemProp()->Level(), 5) << "held, it bought every level the money covered";
    // The four levels cost 120 of the 123, and the 3 left over cannot pay for a fifth.
    EXPECT_DOUBLE_EQ(shop.Soft(), 3.0);
    EXPECT_FALSE(gun.PurchaseButton()->Interactable());
    // The finger is still down at this point, so a repeat that had merely paused would start
    // buying again.
    shop.SetSoft(shop.Soft() + 1000.0);
    shop.game.Frames(60);
    EXPECT_EQ(gun.ItemProp()->Level(), 5) << "the repeat ended with the money; new money needs a new press";
    shop.Release();
    EXPECT_EQ(gun.ItemProp()->Level(), 5) << "releasing after a repeat does not buy once more";
}

TEST(ItemsWindow, FastBuyKeepsBuyingUntilTheMoneyRunsOutAndNeverPastIt) {
    Shop shop(FastBuy);
    ItemUI& gun = shop.Row(GameParamType::Power);
    // Exactly three levels: 15 + 24 + 34.
    shop.SetSoft(15.0 + 24.0 + 34.0 + 10.0);
    // The click pays 15 at once and leaves a chain pending, with 68 of the 83 remaining.
    gun.PurchaseButton()->SimulateClick();
    EXPECT_EQ(gun.ItemProp()->Level(), 2);
    EXPECT_TRUE(gun.FastBuyPending());
    // No frame has run since the first click, so this purchase for 24 comes from the tap itself.
    // The chain then spends 34 on the third and stops at 10.
    gun.PurchaseButton()->SimulateClick();
    EXPECT_EQ(gun.ItemProp()->Level(), 3) << "a tap during the chain buys once more";
    shop.game.Frames(120);
    EXPECT_EQ(gun.ItemProp()->Level(), 4) << "one chain, stopped where the money ran out";
    EXPECT_DOUBLE_EQ(shop.Soft(), 10.0);
    EXPECT_FALSE(gun.FastBuyPending());
    EXPECT_DOUBLE_EQ(gun.GetProgress()->CurrentValue(), 3.0) << "no progress without a purchase";
}

TEST(ItemsWindow, FastBuyStopsWhenTheWindowCloses) {
    Shop shop(FastBuy);
    shop.OpenWindow();
    ItemUI& gun = shop.Row(GameParamType::Power);
    // Plenty of money, so closing the window is the one thing that can end the chain this early.
    shop.SetSoft(1e6);
    gun.PurchaseButton()->SimulateClick();
    ASSERT_TRUE(gun.FastBuyPending());
    shop.window->Close();
    EXPECT_FALSE(gun.FastBuyPending());
    shop.game.Frames(120);
    // Level 2 comes from the click alone; the 120 frames after closing add nothing.
    EXPECT_EQ(gun.ItemProp()->Level(), 2);
}

TEST(ItemsWindow, FastBuyStopsAtTheCap) {
    Shop shop(FastBuy);
    ItemUI& gun = shop.Row(GameParamType::Power);
    shop.SetSoft(1e6);
    gun.PurchaseButton()->SimulateClick();
    // Long enough for the chain to make the nine purchases that follow the click, ten in all,
    // which takes the row from level 1 to 11.
    shop.game.Frames(60 * 5);
    EXPECT_TRUE(gun.IsCompleted());
    EXPECT_EQ(gun.ItemProp()->Level(), 11);
    EXPECT_FALSE(gun.FastBuyPending());
}

TEST(ItemsWindow, ARebuiltShopCountsEachPurchaseOnceAndGivesItsOldRowsBack) {
    Shop shop;
    // With the constructor's own build this makes four. If a rebuild left old subscriptions
    // behind, the single purchase below would be counted more than once.
    for (int i = 0; i < 3; ++i)
        shop.window->UpdateStore();
    EXPECT_EQ(shop.window->Items().size(), 4u);
    // The pool holds whatever is not on show, so with four rows in use the rest of MAX_ITEMS must
    // be back in it.
    EXPECT_EQ(game::Pool::GetPoolCount<ItemUI>(), ItemsWindow::MAX_ITEMS - 4) << "the old rows went back to the pool";
    shop.Buy(GameParamType::Power, 1);
    EXPECT_DOUBLE_EQ(shop.window->GetProgress()->CurrentValue(), 1.0) << "one purchase, one step of the car's bar";
    EXPECT_DOUBLE_EQ(shop.Row(GameParamType::Power).GetProgress()->CurrentValue(), 1.0);
    shop.window->UpdateStore();
    // The bar has to be worked out from the stored levels, since the rows that saw the purchase
    // have been given back.
    EXPECT_DOUBLE_EQ(shop.window->GetProgress()->CurrentValue(), 1.0) << "a rebuild reads the purchases back";
    EXPECT_EQ(Label(shop.Row(GameParamType::Power)._levelIndex), "L1");
}

TEST(ItemsWindow, ANewCarSwellsItsLevelLineAndPictureBackToTheirSizeAndSaysSo) {
    Shop shop;
    shop.OpenWindow();
    shop.CapEveryRow();
    shop.SetSoft(20000.0 + 5.0);
    engine::Transform& level = shop.window->_fishLevelInfo->Transform();
    engine::Transform& picture = *shop.window->_garagePreview.Get();
    // Both sizes are taken before the tap, because the animation changes the scales and the test
    // needs the resting values to compare with.
    const engine::Vector3 levelSize = level.LocalScale();
    const engine::Vector3 pictureSize = picture.LocalScale();
    shop.Tap("ItemsWindow/UpgradeFishButton");
    ASSERT_EQ(shop.Param(GameParamType::CarLevel).Level(), 2);

    float largest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        shop.game.Frame();
        // Samples each frame, since the peak lies somewhere inside the animation. Dividing by the
        // resting size lets two transforms of different scale be compared.
        largest = std::max(largest, level.LocalScale().x / levelSize.x);
        EXPECT_NEAR(picture.LocalScale().x / pictureSize.x, level.LocalScale().x / levelSize.x, 1e-4f)
            << "the picture swells with the level line";
    }
    // The tolerance allows for a peak that falls between two frames.
    EXPECT_NEAR(largest, ItemsWindow::CELEBRATION_SCALE, 0.02f) << "the new car's punch";
    EXPECT_EQ(level.LocalScale(), levelSize) << "settled back exactly";
    EXPECT_EQ(picture.LocalScale(), pictureSize);

    bool toast = false;
    // Goes through all message containers, so the check does not depend on which one shows the
    // toast.
    for (const game::MessageContainer* messages : game::GameUI::GetAll<game::MessageContainer>()) {
        for (const game::MessageUI* message : messages->Messages())
            toast = toast || message->Label() == game::Localization::Localized(ItemsWindow::NEW_CAR_KEY);
    }
    EXPECT_TRUE(toast) << "a toast says it";

    // Buying a row is no celebration.
    ASSERT_FALSE(shop.window->Items().empty());
    shop.SetSoft(1e9);
    shop.Row(GameParamType::Power).Purchase();
    // One frame is enough for a swelling to show, so an unchanged scale means that none was
    // started.
    shop.game.Frame();
    EXPECT_EQ(level.LocalScale(), levelSize);
}
}  // namespace items_window_tests
