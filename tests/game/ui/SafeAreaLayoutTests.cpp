#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/framework/SafeArea.h"
#include "game/ui/framework/SafeAreaData.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/MapWindow.h"

namespace safe_area_layout_tests {

using engine::Rect;
using game::DeviceType;

// Half a pixel either way is rounding.
constexpr float SLACK = 0.5f;

struct Device {
    const char* name;
    DeviceType type;
};

const Device DEVICES[] = {
    {"NotchPhone", DeviceType::NotchPhone}, {"NotchPhoneMax", DeviceType::NotchPhoneMax},
    {"CutoutLeft", DeviceType::CutoutLeft}, {"CutoutRight", DeviceType::CutoutRight},
    {"WideNotch", DeviceType::WideNotch},   {"TallPhone", DeviceType::TallPhone},
};

// The HUD's pieces along the screen's edges: the counters and the gear at the top, the button bar at the
// bottom.
const char* const EDGE_PIECES[] = {"HUD/SoftCurrency", "HUD/HardCurrency", "HUD/SettingsButton", "HUD/BottomButtons"};

std::string Show(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.x + inner.width <= outer.x + outer.width + SLACK &&
           inner.y + inner.height <= outer.y + outer.height + SLACK;
}

/// The game booted headless on the reference screen, on a simulated phone.
struct Phone {
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};

    explicit Phone(DeviceType device) {
        game.Boot();
        game::SafeArea::SetSim(device);
        game.Frames(3);
    }

    static Rect RectOf(const std::string& path) {
        engine::GameObject* object = game::InterfaceLookup::FindElement(path);
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr || object->GetRectTransform() == nullptr) return {};
        return object->GetRectTransform()->WorldRect();
    }

    template <class W>
    W& Open() {
        W* window = game::GameUI::Get<W>();
        EXPECT_NE(window, nullptr);
        window->Open();
        game.Frames(40);
        return *window;
    }
};

TEST(SafeAreaLayout, TheHudsEdgePiecesLieInsideEachPhonesSafeArea) {
    for (const Device& device : DEVICES) {
        SCOPED_TRACE(device.name);
        Phone phone(device.type);
        const Rect area = game::SafeAreaData::Get(device.type);
        for (const char* piece : EDGE_PIECES) {
            const Rect rect = Phone::RectOf(piece);
            EXPECT_TRUE(Inside(rect, area)) << piece << " at " << Show(rect) << " reaches out of " << Show(area);
        }
    }
}

TEST(SafeAreaLayout, TheBossFightsRedEdgeReachesTheScreensRealEdgesOnEveryPhone) {
    for (const Device& device : DEVICES) {
        SCOPED_TRACE(device.name);
        Phone phone(device.type);
        const Rect edge = Phone::RectOf("HUD/Vignette");
        EXPECT_TRUE(Inside(edge, {0.0f, 0.0f, 1080.0f, 1920.0f}) && Inside({0.0f, 0.0f, 1080.0f, 1920.0f}, edge))
            << "the red edge lies at " << Show(edge);
    }
}

TEST(SafeAreaLayout, WithoutAPhoneNothingMoves) {
    // The plain screen, and then the same screen after a phone was simulated and taken away again.
    Phone plain(DeviceType::None);
    std::vector<Rect> before;
    for (const char* piece : EDGE_PIECES)
        before.push_back(Phone::RectOf(piece));
    EXPECT_EQ(Phone::RectOf("HUD"), (Rect{0.0f, 0.0f, 1080.0f, 1920.0f})) << "the HUD covers the whole screen";
    // The counters hang 90 px below the top edge, the button bar stands 130 px above the bottom one.
    EXPECT_NEAR(before[0].y + before[0].height, 1920.0f - 90.0f, SLACK);
    EXPECT_NEAR(before[3].y, 130.0f, SLACK);

    game::SafeArea::SetSim(DeviceType::NotchPhone);
    plain.game.Frames(2);
    EXPECT_NE(Phone::RectOf("HUD/SoftCurrency"), before[0]) << "the simulated phone moves the counters";
    game::SafeArea::SetSim(DeviceType::None);
    plain.game.Frames(2);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Phone::RectOf(EDGE_PIECES[i]), before[i]) << EDGE_PIECES[i];
}

// The items window and the map run along the screen's edges and leave their top to the HUD's progress bar,
// which they lift over themselves: on every phone the panel stays inside the safe area and under the bar.
TEST(SafeAreaLayout, TheEdgeWindowsStayInsideTheSafeAreaAndUnderTheLiftedProgressBar) {
    struct Window {
        const char* name;
        void (*open)(Phone&);
    };
    const Window windows[] = {
        {"ItemsWindow", [](Phone& p) { p.Open<game::ItemsWindow>(); }},
        {"MapWindow", [](Phone& p) { p.Open<game::MapWindow>(); }},
    };
    for (const Device& device : DEVICES) {
        for (const Window& window : windows) {
            SCOPED_TRACE(std::string(device.name) + " " + window.name);
            Phone phone(device.type);
            window.open(phone);
            const Rect area = game::SafeAreaData::Get(device.type);
            const Rect panel = Phone::RectOf(std::string(window.name) + "/" + game::BaseWindow::INNER_WINDOW);
            EXPECT_TRUE(Inside(panel, area)) << "the panel at " << Show(panel) << " reaches out of " << Show(area);
            const Rect bar = Phone::RectOf("HUDOverlayContainer/Progression");
            EXPECT_TRUE(Inside(bar, area)) << "the lifted bar at " << Show(bar);
            EXPECT_GE(bar.y, panel.y + panel.height - SLACK)
                << "the lifted bar at " << Show(bar) << " covers the panel at " << Show(panel);
        }
    }
}

// A panel made shorter by a phone's safe area still shows everything it holds: the map every street under
// its title, the items window its six rows above the new-car button and the car's preview above them.
TEST(SafeAreaLayout, TheEdgeWindowsShortenedByASafeAreaStillShowAllTheyHold) {
    std::vector<Device> devices{{"the plain screen", DeviceType::None}};
    devices.insert(devices.end(), std::begin(DEVICES), std::end(DEVICES));
    for (const Device& device : devices) {
        SCOPED_TRACE(device.name);
        {
            Phone phone(device.type);
            phone.Open<game::MapWindow>();
            const Rect panel = Phone::RectOf("MapWindow/Window");
            const Rect title = Phone::RectOf("MapWindow/Window/Title");
            float below = title.y;
            // Top to bottom: each card under the one above it (or the title), all inside the panel.
            for (const char* card : {"MapElement4", "MapElement3", "MapElement2", "MapElement1"}) {
                const Rect rect = Phone::RectOf(std::string("MapWindow/") + card);
                EXPECT_TRUE(Inside(rect, panel)) << card << " at " << Show(rect) << " leaves the panel " << Show(panel);
                EXPECT_LE(rect.y + rect.height, below + SLACK)
                    << card << " at " << Show(rect) << " covers what is above";
                EXPECT_GE(rect.height, 250.0f) << card << " keeps room for the button and the name";
                below = rect.y;
            }
        }
        {
            Phone phone(device.type);
            phone.Open<game::ItemsWindow>();
            const Rect list = Phone::RectOf("ItemsWindow/Content");
            const Rect button = Phone::RectOf("ItemsWindow/UpgradeFishButton");
            const Rect preview = Phone::RectOf("ItemsWindow/GaragePreview");
            const Rect bar = Phone::RectOf("ItemsWindow/SliderProgressUI");
            // Six rows of 135 with 10 between them and 10 above the first: the longest shop the balance sells.
            EXPECT_GE(list.height, 10.0f + 6.0f * 135.0f + 5.0f * 10.0f - SLACK) << Show(list);
            EXPECT_GE(list.y, button.y + button.height - SLACK)
                << "the list at " << Show(list) << " reaches under the new-car button at " << Show(button);
            EXPECT_GE(preview.y, list.y + list.height - SLACK) << Show(preview) << " over the list " << Show(list);
            EXPECT_LE(preview.y + preview.height, bar.y + SLACK) << Show(preview) << " over the bar " << Show(bar);
            EXPECT_GT(preview.height, 100.0f) << "the car still shows: " << Show(preview);
        }
    }
}

}  // namespace safe_area_layout_tests
