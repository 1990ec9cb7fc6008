/*
 * Runs the whole game without a display and checks the street HUD from outside: its counters, goal
 * bar, buttons, overlay, vignette and daily timer. Each test builds a Street of its own, which
 * boots the game and keeps pointers to the model and the HUD it hands out. A test then changes the
 * model, calls the HUD or sends pointer events, runs frames where the result needs time, and reads
 * back widgets, banners or the window stack. Expected texts mostly come from the game's own
 * formatter and localization, so the checks tie what is shown to the model's state rather than to
 * fixed amounts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/core/EnumTools.h"
#include "game/core/GameFlag.h"
#include "game/core/Models.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameModel.h"
#include "game/street/GameResources.h"
#include "game/street/InteractionFlags.h"
#include "game/street/SceneInteractionModel.h"
#include "game/texts/Localization.h"
#include "game/texts/TimeAndValuesDrawer.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/screens/GamePlayElementUI.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HUDBottomButton.h"
#include "game/ui/screens/HUDElement.h"
#include "game/ui/screens/HudContainer.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextParamUI.h"

namespace hud_tests {

using game::GameFlag;
using game::GameParamType;
using game::GamePlayElement;
using game::HUD;

/// The game booted headless on the shipped content, with a sprite catalogue that names the HUD's icons, so
/// a test can read which picture a button shows. Taps go through the real pointer dispatch.
struct Street {
    game_test::HeadlessGame game;
    // Has to stay below `game`: members are built in the order they are declared and destroyed in
    // reverse, so the scope gets a finished context and ends before the game that owns it.
    game::ContextScope scope{game.Context()};
    // Both pointers are borrowed from the running game and end with it. They stay null if boot
    // yields no model or no HUD of this type, which is why most tests assert on `hud` before they
    // use it.
    game::GameModel* model = nullptr;
    HUD* hud = nullptr;

    // The sprites are registered ahead of Boot, because the HUD has already drawn its pictures by
    // the time the tests look. The model and the HUD are read last, after Boot and one frame.
    Street() {
        game::GameResources::AddFiller([](game::GameResources& resources) {
            for (const char* key : {"cards", "store", "lock", "1", "2"}) {
                auto sprite = std::make_shared<engine::Sprite>();
                // The name repeats the catalogue key, so SpriteName gives a test the key of the
                // picture on show.
                sprite->name = key;
                resources.AddSprite(key, sprite);
            }
        });
        game.Boot();
        game.Frame();
        model = game::GameModel::Instance();
        // The cast gives null both for a missing HUD and for one of another type, so a single null
        // check in the tests covers both.
        hud = model != nullptr ? dynamic_cast<HUD*>(model->Hud()) : nullptr;
    }

    /// A press and release at the centre of the element at `path`, as the runner's `click` does.
    bool Tap(const std::string& path) {
        // The centre is looked up anew on each call, so the tap follows an element that has moved.
        // Without a centre no event is sent and no frame runs.
        const std::optional<engine::Vector2> centre = game::InterfaceLookup::ElementCentre(path);
        if (!centre) return false;
        // Press and release go into separate frames, so every tap also moves the game on by two
        // frames.
        game.Frame({engine::InputEvent::PointerDown(*centre)});
        game.Frame({engine::InputEvent::PointerUp()});
        // True only says that the events were sent. Whether a button took them has to be read from
        // the window stack or the banners.
        return true;
    }
    /// A press and release at a screen point, whatever is there.
    void TapAt(engine::Vector2 point) {
        // Needs no element lookup, so a test can aim at a spot remembered from before a window
        // covered it.
        game.Frame({engine::InputEvent::PointerDown(point)});
        game.Frame({engine::InputEvent::PointerUp()});
    }

    // Meant for elements this HUD has. The missing ones are looked up through GetGameplayElement,
    // which answers null for them.
    engine::GameObject& Piece(GamePlayElement element) {
        game::BaseUIBehaviour* piece = hud->GetGameplayElement(element);
        EXPECT_NE(piece, nullptr) << game::EnumTools::Name(element);
        return piece->GameObject();
    }
    // Gives one entry per banner, in the container's order. A banner without a text still adds an
    // empty string, so the size can be used to count banners; with no container the list is empty.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        if (game::MessageContainer* messages = game::GameUI::Get<game::MessageContainer>()) {
            for (game::MessageUI* banner : messages->Messages())
                texts.push_back(banner->_text ? banner->_text->GetText() : "");
        }
        return texts;
    }
    // Lists the windows from the bottom up: with the items window open over the HUD it reads HUD,
    // ItemsWindow.
    std::vector<std::string> Stack() { return game::InterfaceLookup::WindowStack(); }
    // Reads the flag on the shared interaction model, not the window stack, so a test can compare
    // the two.
    bool SceneInputPaused() {
        return game::Models::Get<game::SceneInteractionModel>()->Flags.Has(game::InteractionFlags::WindowOpened);
    }
};

// No image and an image without a sprite both read as "none", so a comparison fails with a
// readable name instead of touching a null pointer.
std::string SpriteName(const engine::Image* image) {
    return image != nullptr && image->GetSprite() ? image->GetSprite()->name : "none";
}

TEST(HUD, OpensWhenLoadingEndsAndIsKeptByTheGameModel) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    game::HudContainer* container = game::GameUI::Get<game::HudContainer>();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->GameObject().ActiveSelf());
    // Pointers are compared here, so the container and the game model must hand out the very same
    // HUD, not just two of one kind.
    EXPECT_EQ(container->GetHud(1), street.hud);
    EXPECT_EQ(container->GetHud(4), nullptr) << "no event street HUD is authored";
    EXPECT_EQ(container->CurrentHud(), street.hud);
    EXPECT_TRUE(street.hud->IsOpened());
    EXPECT_EQ(street.Stack(), (std::vector<std::string>{"HUD"}));
    // The street picture is the current street's.
    EXPECT_EQ(SpriteName(street.hud->_currentLocationImage.Get()), "1");

    // A HUD id with no HUD keeps the one in play open.
    EXPECT_EQ(container->OpenHud(4), nullptr);
    EXPECT_EQ(container->CurrentHud(), street.hud);
    EXPECT_TRUE(street.hud->IsOpened());
}

// The changes pile up on one street, and both counters are checked after each of them, so a change
// to one currency must also leave the other counter right. The expected text is built from the
// model's amount at that moment, so the starting balance does not matter.
TEST(HUD, CountersShowTheCurrenciesAndRedrawOnEveryChange) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    game::TextParamUI* soft = street.hud->_soft.Get();
    game::TextParamUI* hard = street.hud->_hard.Get();
    ASSERT_TRUE(soft && hard);
    // Compares the parameter objects themselves. Another parameter that happened to hold the same
    // amount would not pass.
    EXPECT_EQ(soft->BoundParam(), street.model->RegionParam(GameParamType::Soft));
    // One hard currency for every street: the counter shows the number the game spends.
    EXPECT_EQ(hard->BoundParam(), street.model->FindParam(GameParamType::Hard));

    struct Change {
        const char* what;
        // The lambdas in the table capture nothing, which is what lets them convert to this plain
        // function pointer. A row that needs outside state would need another type here.
        void (*apply)(game::GameModel&);
    };
    const Change changes[] = {
        {"money earned", [](game::GameModel& m) { m.AddMoney(1500.0); }},
        {"money spent", [](game::GameModel& m) { m.Spend(GameParamType::Soft, 500.0); }},
        {"hard earned", [](game::GameModel& m) { m.AddHard(7.0); }},
        {"hard spent", [](game::GameModel& m) { m.SpendHard(3.0); }},
    };
    for (const Change& change : changes) {
        change.apply(*street.model);
        // Money earned rolls up on the counter; half a second of frames lets the roll land.
        for (int frame = 0; frame < 30; ++frame)
            street.game.Frame();
        EXPECT_EQ(soft->Label(), game::TextParamUI::Format(GameParamType::Soft, street.model->Soft())) << change.what;
        EXPECT_EQ(hard->Label(), game::TextParamUI::Format(GameParamType::Hard, street.model->Hard())) << change.what;
    }
    // The loop compares labels with the output of Format, so it would not notice a tag missing
    // from both. These two checks look for the tags by their literal text.
    EXPECT_NE(soft->Label().find("<sprite name=Soft>"), std::string::npos);
    EXPECT_NE(hard->Label().find("<sprite name=Hard>"), std::string::npos);
}

TEST(HUD, ProgressBarFollowsTheStreetGoal) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    std::shared_ptr<game::GameProgress> goal =
        street.model->CurrentData()->GetProgress(GameParamType::LevelProgression);
    ASSERT_TRUE(goal);
    game::SliderProgressUI* bar = street.hud->_sliderProgressUI.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BoundProgress(), goal);

    // All four shares are exact in binary, so the cast to float loses nothing: with the goal at a
    // quarter of its target the slider must read 0.25, and at the full target 1.
    const double shares[] = {0.0, 0.25, 0.5, 1.0};
    const double target = goal->TargetValue();
    // With a target of zero every share would give the same goal value, and the checks below would
    // say nothing about the ratio.
    ASSERT_GT(target, 0.0);
    for (const double share : shares) {
        goal->SetValue(target * share, true);
        EXPECT_FLOAT_EQ(bar->_slider->Value(), static_cast<float>(share)) << share;
    }
    // Money earned moves the bar too: the goal is the money made on the street.
    goal->SetValue(0.0, true);
    // Relies on the reset to zero just above, since the loop leaves the goal at its full target.
    // Half the target earned from zero puts the bar at 0.5.
    street.model->AddMoney(target / 2.0);
    EXPECT_NEAR(bar->_slider->Value(), 0.5f, 1e-6f);
}

TEST(HUD, AWindowAboveThePausesSceneInputAndTheHudsTapsUntilItCloses) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    engine::InputGroup* hudInput = street.hud->InputGroup();
    ASSERT_NE(hudInput, nullptr);
    EXPECT_FALSE(street.SceneInputPaused());
    EXPECT_TRUE(hudInput->BlocksRaycasts());

    // Taken while the HUD is still uncovered and kept for two taps at the same point: one under
    // the window, where nothing may happen, and one after it closes, where a banner must appear.
    // The second shows that the point really hits the button.
    const std::optional<engine::Vector2> cards = game::InterfaceLookup::ElementCentre("CardsButton");
    ASSERT_TRUE(cards);
    ASSERT_TRUE(street.Tap("ItemsButton"));
    EXPECT_EQ(street.Stack(), (std::vector<std::string>{"HUD", "ItemsWindow"}));
    EXPECT_TRUE(street.SceneInputPaused());
    EXPECT_TRUE(game::Models::Get<game::SceneInteractionModel>()->IgnoreSceneInteraction());
    EXPECT_FALSE(hudInput->BlocksRaycasts());
    // A tap where the HUD's locked cards button lies reaches no HUD button.
    street.TapAt(*cards);
    // The locked button answers a tap with a banner, so an empty list means the tap never got to
    // it.
    EXPECT_TRUE(street.Messages().empty());

    // A second window over the first: closing it leaves the first one covering the HUD.
    game::MapWindow* map = game::GameUI::Get<game::MapWindow>();
    ASSERT_NE(map, nullptr);
    // Opened from code, because the HUD's own map button takes no taps while the items window is
    // up.
    map->Open();
    street.game.Frames(30);
    map->Close();
    street.game.Frames(30);
    EXPECT_TRUE(street.SceneInputPaused()) << "the items window is still above the HUD";

    game::GameUI::Get<game::ItemsWindow>()->Close();
    street.game.Frames(30);
    EXPECT_EQ(street.Stack(), (std::vector<std::string>{"HUD"}));
    EXPECT_FALSE(street.SceneInputPaused());
    EXPECT_TRUE(hudInput->BlocksRaycasts());
    street.TapAt(*cards);
    // The list was empty after the blocked tap, so the one banner comes from this tap.
    EXPECT_EQ(street.Messages().size(), 1u) << "the HUD takes taps again";

    // A closed HUD no longer drives the flag.
    street.hud->Close();
    // The flag was clear before this call, so finding it clear afterwards shows that opening the
    // window did not set it, as opening the items window did while the HUD was open.
    map->Open();
    EXPECT_FALSE(street.SceneInputPaused());
}

TEST(HUD, TheHudsButtonsOpenTheirWindows) {
    struct Row {
        const char* button;
        const char* window;
    };
    const Row rows[] = {
        {"ItemsButton", "ItemsWindow"},
        {"MapWindowButton", "MapWindow"},
    };
    for (const Row& row : rows) {
        // A new game for each row, so the window opened by one row is not still on the stack in
        // the next.
        Street street;
        ASSERT_TRUE(street.Tap(row.button)) << row.button;
        EXPECT_EQ(street.Stack(), (std::vector<std::string>{"HUD", row.window})) << row.button;
    }

    // The street changes through the map only, even with the street's goal reached: the go-to-new-street
    // window would keep the street and take the money.
    Street street;
    std::shared_ptr<game::GameProgress> goal =
        street.model->CurrentData()->GetProgress(GameParamType::LevelProgression);
    goal->SetValue(goal->TargetValue(), true);
    // Tap gives false only when the path has no centre on screen, so this checks that there is
    // nothing to press, not that a press is refused.
    EXPECT_FALSE(street.Tap("NewStreetButton"));
    EXPECT_EQ(street.Stack(), (std::vector<std::string>{"HUD"}));
}

TEST(HUD, ButtonsOfSystemsNotInTheGameStayLocked) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    struct Locked {
        const char* path;
        GamePlayElement type;
        const char* message;
    };
    const Locked locked[] = {
        {"CardsButton", GamePlayElement::CardsButton, "cards_open_in"},
        {"StoreButton", GamePlayElement::StoreButton, "store_open_in"},
    };
    for (const Locked& row : locked) {
        // The button is found here by its element and tapped below by its path, so each row also
        // ties the two names to one button.
        game::HUDBottomButton* button = street.hud->GetHudButton(row.type);
        ASSERT_NE(button, nullptr) << row.path;
        EXPECT_FALSE(button->Unlocked()) << row.path;
        EXPECT_EQ(SpriteName(button->_image.Get()), "lock") << row.path;
        // The locked picture is dimmed to 0.6; the unlock test expects a full 1 on the same image.
        EXPECT_FLOAT_EQ(button->_image->GetColor().a, 0.6f) << row.path;
        EXPECT_EQ(button->_button->Text(), game::Localization::Localized("closed")) << row.path;

        // Banners from earlier rows may still be up, so the check is for exactly one more than
        // before, and only the newest text is compared.
        const std::size_t before = street.Messages().size();
        ASSERT_TRUE(street.Tap(row.path)) << row.path;
        const std::vector<std::string> messages = street.Messages();
        ASSERT_EQ(messages.size(), before + 1) << row.path;
        EXPECT_EQ(messages.back(), game::Localization::Localized(row.message)) << row.path;
        EXPECT_EQ(street.Stack(), (std::vector<std::string>{"HUD"})) << row.path << " opens nothing";
    }

    // Controls with no system behind them cannot be pressed, and the timed buttons are hidden.
    for (const char* path : {"CastleButton"}) {
        game::BaseButton* button = game::InterfaceLookup::FindElement(path)->GetComponent<game::BaseButton>();
        ASSERT_NE(button, nullptr) << path;
        EXPECT_FALSE(button->Interactable()) << path;
    }
    for (GamePlayElement hidden :
         {GamePlayElement::VideoBoostButton, GamePlayElement::DailyRewards, GamePlayElement::StartOffer,
          GamePlayElement::PotionCurrency, GamePlayElement::TaskCards})
        EXPECT_FALSE(street.Piece(hidden).ActiveSelf()) << game::EnumTools::Name(hidden);
}

TEST(HUD, UnlockFlagsRedrawTheBottomButtonsWhenTheHudOpens) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    // Setting the flag leaves the button as it was drawn. The new picture, colour and text come
    // with the Close and Open below.
    street.model->Flags.Set(GameFlag::CardsUnlocked);
    game::HUDBottomButton* cards = street.hud->GetHudButton(GamePlayElement::CardsButton);
    EXPECT_EQ(SpriteName(cards->_image.Get()), "lock") << "redrawn only when the HUD opens";

    street.hud->Close();
    street.hud->Open();
    EXPECT_EQ(SpriteName(cards->_image.Get()), "cards");
    EXPECT_FLOAT_EQ(cards->_image->GetColor().a, 1.0f);
    EXPECT_EQ(cards->_button->Text(), game::Localization::Localized("brakkers"));
    const std::size_t before = street.Messages().size();
    // Calls the handler directly, so pointer dispatch plays no part and an unchanged banner count
    // speaks for the handler alone.
    cards->OnPressedButton();
    EXPECT_EQ(street.Messages().size(), before) << "unlocked: no refusal";

    // A change of the store flag, set or cleared, switches the store piece on.
    engine::GameObject& store = street.Piece(GamePlayElement::StoreButton);
    // Set comes first and cleared second, so the second pass undoes the first and is a real change
    // of the flag.
    for (bool set : {true, false}) {
        // Switched off before each change, so that finding it on can only be the work of the flag
        // change. Without this the second pass would succeed on what the first one left.
        store.SetActive(false);
        street.model->Flags.Set(GameFlag::StoreUnlocked, set);
        EXPECT_TRUE(store.ActiveSelf()) << (set ? "set" : "cleared");
    }
}

TEST(BaseHud, FindsPiecesByElementAndSkipsTheMissingOnes) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    struct Row {
        // Rows that read "none" are elements this HUD has no piece for; the lookup must answer
        // null for them.
        GamePlayElement element;
        const char* name;
    };
    const Row rows[] = {
        {GamePlayElement::SoftCurrency, "SoftCurrency"},
        {GamePlayElement::HardCurrency, "HardCurrency"},
        {GamePlayElement::Progression, "Progression"},
        {GamePlayElement::CardsButton, "CardsButton"},
        {GamePlayElement::StoreButton, "StoreButton"},
        {GamePlayElement::CastleButton, "CastleButton"},
        {GamePlayElement::DailyRewards, "DailyRewards"},
        {GamePlayElement::None, "none"},
        {GamePlayElement::TaskCard, "none"},
        {GamePlayElement::DailyAdStatus, "none"},
    };
    for (const Row& row : rows) {
        game::BaseUIBehaviour* piece = street.hud->GetGameplayElement(row.element);
        EXPECT_EQ(piece != nullptr ? piece->GameObject().Name() : "none", row.name)
            << game::EnumTools::Name(row.element);
        if (piece != nullptr) {
            // The piece must name the same element it was asked for by, so an entry that points at
            // the wrong object is caught even if the object's name looks right.
            EXPECT_EQ(piece->GetComponent<game::GamePlayElementUI>()->Element(), row.element);
        }
    }
    // An element without a bottom button gives null, so callers have to check the result.
    EXPECT_EQ(street.hud->GetHudButton(GamePlayElement::SettingsButton), nullptr);

    // Missing entries are skipped; the daily ad status is never shown; the daily rewards follow their flag.
    engine::GameObject& daily = street.Piece(GamePlayElement::DailyRewards);
    engine::GameObject& soft = street.Piece(GamePlayElement::SoftCurrency);
    // Switched on first, so that finding it off later shows ShowGameplayElements turned it off.
    // Showing a piece whose flag is clear hides it; it does not just leave it alone.
    daily.SetActive(true);
    // The missing element stands first in the list on purpose: the currency after it must still be
    // hidden.
    street.hud->HideGameplayElements({GamePlayElement::None, GamePlayElement::SoftCurrency});
    EXPECT_FALSE(soft.ActiveSelf());
    street.hud->ShowGameplayElements(
        {GamePlayElement::DailyAdStatus, GamePlayElement::SoftCurrency, GamePlayElement::DailyRewards});
    EXPECT_TRUE(soft.ActiveSelf());
    EXPECT_FALSE(daily.ActiveSelf()) << "the daily reward is not unlocked";
    street.model->Flags.Set(GameFlag::DailyRewardUnlocked);
    street.hud->ShowGameplayElements({GamePlayElement::DailyRewards});
    EXPECT_TRUE(daily.ActiveSelf());

    street.hud->HideCurrencyElements();
    EXPECT_FALSE(soft.ActiveSelf());
    EXPECT_FALSE(street.Piece(GamePlayElement::HardCurrency).ActiveSelf());
    street.hud->ShowCurrencyElements();
    EXPECT_TRUE(soft.ActiveSelf());
    // Hiding and showing are not mirror images: showing the currencies again brings back the soft
    // one but leaves this piece off.
    EXPECT_FALSE(street.Piece(GamePlayElement::PotionCurrency).ActiveSelf()) << "tokens are not shown back";
}

TEST(BaseHud, LiftedPiecesKeepTheirPlaceOnScreenAndComeBackAsTheRootsLastChild) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    engine::Transform* overlay = street.hud->HudOverlayTransform();
    ASSERT_NE(overlay, nullptr);
    engine::GameObject& progression = street.Piece(GamePlayElement::Progression);
    engine::GameObject& soft = street.Piece(GamePlayElement::SoftCurrency);
    // Copied before anything is lifted, because the later checks compare the position under the
    // new parent with the one the piece started from.
    const engine::Vector3 progressionAt = progression.Transform().Position();
    const engine::Vector3 softAt = soft.Transform().Position();
    // Switched off so that the check further down can tell that lifting turned it on.
    soft.SetActive(false);

    // Lifting twice re-parents once: the piece keeps its place among the lifted ones. A lifted piece is
    // switched on.
    street.hud->MoveToOverlay({GamePlayElement::Progression, GamePlayElement::None});
    street.hud->MoveToOverlay({GamePlayElement::SoftCurrency});
    street.hud->MoveToOverlay({GamePlayElement::Progression});
    // Three calls but two children. Had the last call attached the progression piece again, it
    // would have moved behind the currency to index 1.
    ASSERT_EQ(overlay->ChildCount(), 2);
    EXPECT_EQ(overlay->GetChild(0), &progression.Transform());
    EXPECT_EQ(overlay->GetChild(1), &soft.Transform());
    EXPECT_TRUE(soft.ActiveSelf());
    EXPECT_EQ(progression.Transform().Position(), progressionAt);
    EXPECT_EQ(soft.Transform().Position(), softAt);

    street.hud->ReturnFromOverlay({GamePlayElement::Progression});
    engine::Transform& root = street.hud->Transform();
    EXPECT_EQ(progression.Transform().Parent(), &root);
    // A returned piece goes to the end of the root's children and not back to its old index, so
    // code that depends on the order of the HUD's children sees it change after a lift.
    EXPECT_EQ(root.GetChild(root.ChildCount() - 1), &progression.Transform());
    EXPECT_EQ(progression.Transform().Position(), progressionAt);

    street.hud->ReturnFromOverlayAndDeactivate({GamePlayElement::SoftCurrency});
    EXPECT_EQ(soft.Transform().Parent(), &root);
    // The lift had switched the piece on, so being off now comes from this call and not from the
    // state at the start.
    EXPECT_FALSE(soft.ActiveSelf());
    EXPECT_EQ(overlay->ChildCount(), 0);
}

TEST(BaseHud, PiecesStillLiftedComeBackWhenTheWindowRightAboveCloses) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    engine::Transform* overlay = street.hud->HudOverlayTransform();
    engine::GameObject& hard = street.Piece(GamePlayElement::HardCurrency);
    // Lifts two pieces. The test follows the hard currency by its parent and the pair by the
    // overlay's child count.
    street.hud->MoveCurrencyToOverlay();
    ASSERT_EQ(overlay->ChildCount(), 2);

    game::MapWindow* map = game::GameUI::Get<game::MapWindow>();
    game::ItemsWindow* items = game::GameUI::Get<game::ItemsWindow>();
    // The order of opening decides the case: items lies right above the HUD and map above items.
    // Closing the map must leave the pieces lifted, and only closing items brings them down.
    items->Open();
    map->Open();
    street.game.Frames(30);
    map->Close();
    street.game.Frames(30);
    EXPECT_EQ(hard.Transform().Parent(), overlay) << "the window that closed was not right above the HUD";

    items->Close();
    street.game.Frames(30);
    // No call to ReturnFromOverlay was made, so the close of the window alone emptied the overlay.
    EXPECT_EQ(overlay->ChildCount(), 0);
    EXPECT_EQ(hard.Transform().Parent(), &street.hud->Transform());
}

TEST(HUD, TheAttackVignettePulsesDuringABossFightAndClearsAfter) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    engine::Image* vignette = street.hud->_vignette.Get();
    ASSERT_NE(vignette, nullptr);
    EXPECT_FALSE(street.hud->AttackVignetteOn());
    EXPECT_FLOAT_EQ(vignette->GetColor().a, 0.0f);

    street.hud->SetAttackVignette(true);
    // The pulse rises and falls, so a single frame could catch it when it is faint. The highest
    // alpha over 60 frames is kept instead.
    float brightest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        street.game.Frame();
        brightest = std::max(brightest, vignette->GetColor().a);
    }
    EXPECT_TRUE(street.hud->AttackVignetteOn());
    EXPECT_GT(brightest, 0.3f);

    street.hud->SetAttackVignette(false);
    EXPECT_FALSE(street.hud->AttackVignetteOn());
    // Read before another frame runs, so the vignette must clear within the call and not fade out.
    // The ten frames after it show that the pulse does not start again.
    EXPECT_FLOAT_EQ(vignette->GetColor().a, 0.0f);
    street.game.Frames(10);
    EXPECT_FLOAT_EQ(vignette->GetColor().a, 0.0f);
}

TEST(HUDElement, TheDailyRewardButtonCountsDownEveryFrameAndKeepsItsLastTextWhenTimeIsUp) {
    Street street;
    ASSERT_NE(street.hud, nullptr);
    // The flag has to be set before the piece is shown, since ShowGameplayElements keeps the daily
    // rewards off while it is clear.
    street.model->Flags.Set(GameFlag::DailyRewardUnlocked);
    street.hud->ShowGameplayElements({GamePlayElement::DailyRewards});
    game::HUDElement* daily = street.Piece(GamePlayElement::DailyRewards).GetComponent<game::HUDElement>();
    ASSERT_NE(daily, nullptr);
    std::shared_ptr<game::GameProgress> timer = street.model->GetProgress(GameParamType::DailyRewardTimer);
    ASSERT_TRUE(timer);
    const double target = timer->TargetValue();
    // The longest step leaves 90 seconds, so a larger target keeps the timer value, target minus
    // time left, above zero in every step.
    ASSERT_GT(target, 90.0);

    struct Step {
        double left;
        bool paused;
        // Only null or not null matters. The word in the table is a marker and is never compared
        // with the label.
        const char* label;  // null: the text for `left`
        bool backShown;
    };
    const Step steps[] = {
        {90.0, false, nullptr, true},
        {30.0, false, nullptr, true},
        // Time is up: the label keeps the last countdown, only the background says so.
        {0.0, false, "last", true},
        {90.0, true, nullptr, false},
    };
    std::string last;
    for (const Step& step : steps) {
        // The timer counts time passed, not time left: 30 seconds left means a value of target
        // minus 30, and none left means the target itself.
        timer->SetValue(target - step.left, false);
        timer->SetState(step.paused ? game::Progress::State::Paused : game::Progress::State::Active);
        // The label is redrawn by the frame update, so one frame has to pass between setting the
        // timer and reading the text.
        street.game.Frame();
        const std::string expected =
            step.label != nullptr ? last
                                  : game::TimeAndValuesDrawer::GetTimeStr(static_cast<float>(step.left), 2, false);
        EXPECT_EQ(daily->_text->GetText(), expected) << step.left;
        EXPECT_EQ(daily->_textBack->GameObject().ActiveSelf(), step.backShown) << step.left;
        // Kept for the next step. When time is up, the label must still show the text from the
        // step before, the one for 30 seconds, so the order of the table matters.
        last = daily->_text->GetText();
    }
}

}  // namespace hud_tests
