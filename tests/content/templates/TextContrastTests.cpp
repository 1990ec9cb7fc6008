// Every label of every screen reads against what is drawn behind it: its colour and the colour of the
// panel, row or button under it reach the contrast ratio a small text needs to be read (4.5 to 1; 3 to 1
// for a text as large as a heading).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "content/sprites/SpriteCatalogue.h"
#include "engine/render/SpriteArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/model/AwayEarnings.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/GoToNextStreetWindow.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/NewStreetWindow.h"
#include "game/ui/screens/OfflineRewardWindow.h"
#include "game/ui/screens/ReturnToGameWindow.h"
#include "game/ui/screens/SettingsWindow.h"

namespace text_contrast_test {

using engine::Color;
using engine::GameObject;

/// A text of this size or more (reference pixels) is as large as a heading on a phone.
constexpr float LARGE_TEXT = 68.0f;
constexpr double SMALL_RATIO = 4.5;
constexpr double LARGE_RATIO = 3.0;
/// What shows through where no picture of the screen is drawn: the street's asphalt.
const Color STREET{0.21f, 0.22f, 0.24f, 1.0f};

double Channel(float c) {
    const double v = static_cast<double>(c);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
double ContrastRatio(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Color Over(Color top, Color under) {
    const float a = top.a;
    return {top.r * a + under.r * (1.0f - a), top.g * a + under.g * (1.0f - a), top.b * a + under.b * (1.0f - a), 1.0f};
}

/// The colour a picture draws at its middle: its tint times its sprite's pixel there (the fill of a panel
/// or a button's face).
Color DrawnColour(const engine::Image& image) {
    Color tint = image.GetColor();
    const std::shared_ptr<const engine::Sprite>& sprite = image.GetSprite();
    if (!sprite) return tint;
    const engine::SpriteArt* art = content::ArtOf(*sprite);
    if (art == nullptr || art->pixels.width <= 0 || art->pixels.height <= 0) return tint;
    const std::size_t x = static_cast<std::size_t>(art->pixels.width / 2);
    const std::size_t y = static_cast<std::size_t>(art->pixels.height / 2);
    const std::size_t at = (y * static_cast<std::size_t>(art->pixels.width) + x) * 4;
    tint.r *= static_cast<float>(art->pixels.rgba[at]) / 255.0f;
    tint.g *= static_cast<float>(art->pixels.rgba[at + 1]) / 255.0f;
    tint.b *= static_cast<float>(art->pixels.rgba[at + 2]) / 255.0f;
    tint.a *= static_cast<float>(art->pixels.rgba[at + 3]) / 255.0f;
    return tint;
}

std::string Hex(Color c) {
    std::ostringstream out;
    out << '#' << std::hex << std::setfill('0');
    for (float v : {c.r, c.g, c.b})
        out << std::setw(2) << static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    return out.str();
}

/// Whether the label sits on a button the player cannot press now: greyed controls are exempt.
bool OnDisabledButton(const GameObject& object) {
    for (const engine::Transform* t = &object.Transform(); t != nullptr; t = t->Parent()) {
        if (const game::BaseButton* button = t->GameObject().GetComponent<game::BaseButton>())
            return !button->Interactable();
    }
    return false;
}

/// Walks a screen in drawing order: each picture is painted over the ones before it, so the colour under
/// a label is every earlier picture covering its middle, laid over the street.
struct ContrastWalk {
    std::string screen;
    std::vector<std::pair<const engine::Image*, engine::Rect>> drawn;
    std::vector<std::string> problems;
    int checked = 0;

    void Visit(const GameObject& object, const std::string& path) {
        if (!object.ActiveInHierarchy()) return;
        if (const engine::Image* image = object.GetComponent<engine::Image>();
            image != nullptr && image->Enabled() && object.GetRectTransform() != nullptr) {
            drawn.emplace_back(image, object.GetRectTransform()->WorldRect());
        }
        if (const engine::Text* label = object.GetComponent<engine::Text>();
            label != nullptr && label->Enabled() && !label->GetText().empty() && object.GetRectTransform() != nullptr)
            Check(*label, path);
        const engine::Transform& t = object.Transform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            const GameObject& child = t.GetChild(i)->GameObject();
            Visit(child, path + "/" + child.Name());
        }
    }

    void Check(const engine::Text& label, const std::string& path) {
        if (OnDisabledButton(label.GameObject()) || label.GetColor().a <= 0.0f) return;
        const engine::Rect box = label.GameObject().GetRectTransform()->WorldRect();
        const engine::Vector2 middle{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
        Color under = STREET;
        for (const auto& [image, rect] : drawn) {
            if (rect.Contains(middle)) under = Over(DrawnColour(*image), under);
        }
        const Color ink = Over(label.GetColor(), under);
        const double ratio = ContrastRatio(ink, under);
        const double needed = label.FontSize() >= LARGE_TEXT ? LARGE_RATIO : SMALL_RATIO;
        ++checked;
        if (ratio + 1e-9 < needed) {
            std::ostringstream out;
            out << screen << path << ": \"" << label.GetText() << "\" " << Hex(ink) << " on " << Hex(under) << " is "
                << std::fixed << std::setprecision(2) << ratio << ":1, needs " << needed << ":1";
            problems.push_back(out.str());
        }
    }
};

TEST(TextContrast, TheRatioFollowsTheLuminanceOfBothColours) {
    struct Case {
        Color a;
        Color b;
        double ratio;
    };
    const Case cases[] = {
        {Color::White(), Color(0.0f, 0.0f, 0.0f, 1.0f), 21.0},
        {Color::White(), Color::White(), 1.0},
        // #777777 on white: just under what small text needs.
        {Color(0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1.0f), Color::White(), 4.48},
        {Color(0.0f, 0.0f, 1.0f, 1.0f), Color::White(), 8.59},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.01) << "the order of the colours does not matter";
    }
}

struct ScreenCase {
    std::string name;
    std::function<game::BaseUI*(game_test::HeadlessGame&)> show;
};

template <class W>
game::BaseUI* OpenWindow(game_test::HeadlessGame& game) {
    W* window = game::GameUI::Get<W>();
    if (window == nullptr) return nullptr;
    window->Open();
    game.Frames(40);
    return window;
}

std::vector<ScreenCase> Screens() {
    std::vector<ScreenCase> cases{
        {"HUD", [](game_test::HeadlessGame&) -> game::BaseUI* { return game::GameUI::Get<game::HUD>(); }},
        {"MapWindow", OpenWindow<game::MapWindow>},
        {"GoToNextStreetWindow", OpenWindow<game::GoToNextStreetWindow>},
        {"NewStreetWindow", OpenWindow<game::NewStreetWindow>},
        {"OfflineRewardWindow", OpenWindow<game::OfflineRewardWindow>},
        {"ReturnToGameWindow",
         [](game_test::HeadlessGame& game) {
             // The welcome back shows what the car earned while the player was away.
             game::AwayEarnings::Current().Value = 12345.0;
             game::AwayEarnings::Current().Time = 3600.0;
             return OpenWindow<game::ReturnToGameWindow>(game);
         }},
        {"SettingsWindow", OpenWindow<game::SettingsWindow>},
    };
    // The shop with money enough for every row, at each car: each car sells rows of its own colours.
    for (int car = 1; car <= 6; ++car) {
        cases.push_back({"ItemsWindow (car " + std::to_string(car) + ")", [car](game_test::HeadlessGame& game) {
                             game::GameModel& model = *game::GameModel::Instance();
                             if (car > static_cast<int>(model.Balance->CapsForCarLevel.size()))
                                 return OpenWindow<game::ItemsWindow>(game);
                             model.RegionParam(game::GameParamType::CarLevel)->SetLevel(car);
                             model.RegionParam(game::GameParamType::Soft)->SetValue(1e15);
                             return OpenWindow<game::ItemsWindow>(game);
                         }});
    }
    return cases;
}

TEST(TextContrast, EveryLabelOfEveryScreenReadsAgainstWhatIsBehindIt) {
    for (const ScreenCase& c : Screens()) {
        SCOPED_TRACE(c.name);
        game_test::HeadlessGame game(game_test::HeadlessGame::DefaultOptions(), nullptr, nullptr, true);
        game::ContextScope scope(game.Context());
        game.Boot();
        game.Frames(2);
        game::BaseUI* screen = c.show(game);
        ASSERT_NE(screen, nullptr) << c.name << " cannot be shown";
        ContrastWalk walk{c.name, {}, {}};
        walk.Visit(screen->GameObject(), "");
        EXPECT_GT(walk.checked, 0) << c.name << " showed no label";
        for (const std::string& problem : walk.problems)
            ADD_FAILURE() << problem;
    }
}

}  // namespace text_contrast_test
