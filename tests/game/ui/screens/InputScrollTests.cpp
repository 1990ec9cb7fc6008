/*
 * Feeds pointer events to the drag strip of the items window and reads the result off the car on
 * the garage turntable. Garage boots the game, opens the window and runs frames before a test
 * begins; the tests then compare rotations before and after a drag, or compare which turntable the
 * strip holds.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "content/templates/ItemsTemplates.h"
#include "engine/core/Quaternion.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Transform.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/street/CarModel.h"
#include "game/street/CarView.h"
#include "game/street/ScrollCameraView.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/InputScroll.h"
#include "game/ui/screens/ItemsWindow.h"

namespace input_scroll_tests {

/// The game booted headless with the items window open over the street, its drag strip started.
struct Garage {
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};
    game::ItemsWindow* window = nullptr;

    Garage() {
        game.Boot();
        if (!game::ScreenTemplates::Has(typeid(game::ItemsWindow))) content::RegisterItemsTemplates();
        window = game::GameUI::Get<game::ItemsWindow>();
        window->UpdateStore();
        window->Open();
        game.Frames(40);
    }
    game::InputScroll& Strip() { return *window->_inputScroll; }
    // Looks the turntable up on each call, because a new car level replaces the garage copy and a
    // stored pointer would then belong to the old one. Gives null when there is no garage copy.
    game::ScrollCameraView* Turntable() {
        game::CarView* garage = game::GameModel::Instance()->Car()->GarageVersion();
        return garage != nullptr ? garage->ScrollCamera() : nullptr;
    }
    // Needs a turntable to exist, since the pointer is used without a check.
    engine::Quaternion CarTurn() { return Turntable()->_car->LocalRotation(); }
};

TEST(InputScroll, TheStripDrivesTheGarageCopysTurntable) {
    Garage garage;
    ASSERT_NE(garage.Turntable(), nullptr);
    EXPECT_EQ(garage.Strip().ScrollCamera(), garage.Turntable());
}

TEST(InputScroll, ADragTurnsTheCarByHalfADegreePerPixelAndHoldsTheSpin) {
    Garage garage;
    const auto centre = game::InterfaceLookup::ElementCentre("ItemsWindow/InputScroll");
    ASSERT_TRUE(centre.has_value());
    garage.game.Frame({engine::InputEvent::PointerDown(*centre)});
    garage.game.Frame({engine::InputEvent::PointerMove({centre->x + 40.0f, centre->y})});
    // The finger now rests 100 pixels right of the centre, which is the base for the later delta.
    garage.game.Frame({engine::InputEvent::PointerMove({centre->x + 100.0f, centre->y})});
    ASSERT_TRUE(garage.Turntable()->IsInteractable) << "the finger holds the turntable";
    const engine::Quaternion held = garage.CarTurn();
    garage.game.Frames(30);
    EXPECT_LT(engine::Quaternion::Angle(garage.CarTurn(), held), 1e-3f) << "no spin while held";

    std::vector<engine::Vector2> deltas;
    garage.Strip().OnValueChanged.Subscribe([&](engine::Vector2 delta) { deltas.push_back(delta); });
    // Moving from +100 to +160 gives one delta of 60, and at half a degree per pixel the car turns
    // 30 degrees. Subscribing after the earlier moves keeps those out of the list.
    garage.game.Frame({engine::InputEvent::PointerMove({centre->x + 160.0f, centre->y})});
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_FLOAT_EQ(deltas[0].x, 60.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(garage.CarTurn(), held), 60.0f * 0.5f, 0.05f);

    garage.game.Frame({engine::InputEvent::PointerUp()});
    EXPECT_FALSE(garage.Turntable()->IsInteractable);
    const engine::Quaternion released = garage.CarTurn();
    garage.game.Frames(10);
    EXPECT_GT(engine::Quaternion::Angle(garage.CarTurn(), released), 1e-3f) << "left alone, it spins again";
}

TEST(InputScroll, AfterANewCarTheStripTakesTheNewGarageCopy) {
    Garage garage;
    // Kept for comparing addresses and not dereferenced after the level changes.
    game::ScrollCameraView* old = garage.Turntable();
    game::GameModel::Instance()->RegionParam(game::GameParamType::CarLevel)->IncLevel();
    ASSERT_NE(garage.Turntable(), nullptr);
    EXPECT_NE(garage.Turntable(), old);
    EXPECT_EQ(garage.Strip().ScrollCamera(), garage.Turntable());
}

}  // namespace input_scroll_tests
