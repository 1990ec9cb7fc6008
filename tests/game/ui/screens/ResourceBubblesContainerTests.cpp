#include "game/ui/screens/ResourceBubblesContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/street/Pool.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/PopupFixture.h"
#include "game/ui/screens/ResourceBubbleSetup.h"
#include "game/ui/screens/ResourceBubbleUI.h"

namespace popup_test {
namespace {

using game::BubbleTypes;
using game::Pool;
using game::ResourceBubbleSetup;
using game::ResourceBubbleUI;

engine::Vector2 WorldPoint(const engine::Transform& transform) {
    return {transform.Position().x, transform.Position().y};
}

class ResourceBubblesContainerTest : public ::testing::Test, public PopupFixture {
protected:
    engine::Vector2 TargetOf(BubbleTypes type) const {
        const ResourceBubbleSetup* setup = bubbles->FindSetup(type);
        EXPECT_NE(setup, nullptr);
        return setup != nullptr ? WorldPoint(*setup->Target) : engine::Vector2{};
    }
    static std::string SpriteName(const ResourceBubbleUI& bubble) {
        const engine::Image* image = bubble._image.Get();
        return image != nullptr && image->GetSprite() ? image->GetSprite()->name : "none";
    }
};

TEST_F(ResourceBubblesContainerTest, ARewardShowsOneBubblePerUnitFromOneUpToTheCap) {
    // A kind the layer has no setup for.
    std::erase_if(bubbles->_setups, [](const ResourceBubbleSetup& s) { return s.Type == BubbleTypes::Skull; });
    enum class Entry { FromPoint, UnderPointer, FromStart };
    struct Case {
        Entry entry;
        BubbleTypes type;
        double count;
        std::size_t bubbles;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {Entry::FromPoint, BubbleTypes::Hard, 300.0, 10},
        {Entry::FromPoint, BubbleTypes::Soft, 0.5, 1},
        {Entry::FromPoint, BubbleTypes::Soft, 3.0, 3},
        {Entry::FromPoint, BubbleTypes::Potion, 9.99, 9},
        {Entry::FromStart, BubbleTypes::Star, 10.9, 10},
        {Entry::UnderPointer, BubbleTypes::Box, 2.0, 2},
        // Nothing for no reward through the entries that take the kind first; the burst itself shows one.
        {Entry::FromPoint, BubbleTypes::Soft, 0.0, 0},
        {Entry::UnderPointer, BubbleTypes::Soft, 0.0, 0},
        {Entry::FromStart, BubbleTypes::Soft, 0.0, 1},
        {Entry::FromPoint, BubbleTypes::Hard, -5.0, 0},
        {Entry::UnderPointer, BubbleTypes::Hard, -5.0, 0},
        {Entry::FromStart, BubbleTypes::Hard, -0.5, 0},
        {Entry::FromStart, BubbleTypes::Hard, nan, 0},
        {Entry::FromPoint, BubbleTypes::Skull, 5.0, 0},
        {Entry::FromStart, BubbleTypes::Skull, 5.0, 0},
    };
    for (const Case& c : cases) {
        const std::string what = game::EnumTools::Name(c.type) + " " + std::to_string(c.count);
        switch (c.entry) {
            case Entry::FromPoint:
                bubbles->Show(c.type, c.count, engine::Vector2{300.0f, 400.0f});
                break;
            case Entry::UnderPointer:
                bubbles->Show(c.type, static_cast<int>(c.count));
                break;
            case Entry::FromStart:
                bubbles->Show(engine::Vector2{300.0f, 400.0f}, c.type, c.count);
                break;
        }
        EXPECT_EQ(bubbles->Bubbles().size(), c.bubbles) << what;
        Advance(1.0);
        ASSERT_TRUE(bubbles->Bubbles().empty()) << what;
    }
    EXPECT_EQ(Pool::GetPoolCount<ResourceBubbleUI>(), 30);
}

TEST_F(ResourceBubblesContainerTest, ConversionAndCapSetTheBubbleCount) {
    struct Case {
        int conversion;
        int max;
        double count;
        int bubbles;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {5, 10, 12.0, 2},
        {5, 10, 4.0, 1},
        {5, 10, 50.0, 10},
        {100, 3, 1e6, 3},
        {1, 10, 1e300, 10},
        {1, 10, inf, 10},
        {1, 10, 0.0, 1},
        {2, 10, 3.9, 1},
        // A setup authored without a conversion or a cap still shows bubbles instead of dividing by zero.
        {0, 10, 7.0, 7},
        {-3, 10, 4.0, 4},
        {1, 0, 5.0, 1},
    };
    for (const Case& c : cases) {
        ResourceBubbleSetup setup;
        setup.Conversion = c.conversion;
        setup.Max = c.max;
        EXPECT_EQ(game::ResourceBubblesContainer::BubbleCount(setup, c.count), c.bubbles)
            << c.conversion << " " << c.max << " " << c.count;
    }
}

TEST_F(ResourceBubblesContainerTest, ABurstScattersPausesFliesToTheCounterAndTakesItsStaggeredTime) {
    const engine::Vector2 start{300.0f, 400.0f};
    const engine::Vector2 target = TargetOf(BubbleTypes::Hard);
    bubbles->Show(BubbleTypes::Hard, 10.0, start);
    const std::vector<ResourceBubbleUI*> burst = bubbles->Bubbles();
    ASSERT_EQ(burst.size(), 10u);
    for (const ResourceBubbleUI* bubble : burst) {
        EXPECT_FALSE(bubble->GameObject().ActiveSelf()) << "hidden until its tween starts";
        EXPECT_EQ(WorldPoint(bubble->Transform()), start);
        EXPECT_LE((bubble->MiddlePos() - start).Magnitude(), 100.0f + 1e-3f);
        EXPECT_EQ(bubble->TargetPos(), target);
    }
    // The scatter points are drawn, not all the same.
    EXPECT_NE(burst[0]->MiddlePos(), burst[1]->MiddlePos());

    // Each bubble shows up 0.02 s after the one before it.
    Advance(0.01);
    EXPECT_TRUE(burst[0]->GameObject().ActiveSelf());
    EXPECT_FALSE(burst[1]->GameObject().ActiveSelf());
    Advance(0.02);
    EXPECT_TRUE(burst[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(burst[2]->GameObject().ActiveSelf());

    // The first bubble: cubic ease-out to its scatter point, a pause there, cubic ease-in to the counter.
    // A phase that ends inside a step starts the next one at the following step, so each phase may run
    // up to one step long; the bands below allow for that.
    ResourceBubbleUI& first = *burst[0];
    const engine::Vector2 middle = first.MiddlePos();
    struct Row {
        double at;
        ResourceBubbleUI::Phase phase;
        float minShare;  // of the way from the start to the scatter point, then from there to the counter
        float maxShare;
    };
    const Row rows[] = {
        {0.1, ResourceBubbleUI::Phase::First, 0.85f, 0.88f},   // eased out: 0.875 at half time
        {0.3, ResourceBubbleUI::Phase::Second, 0.0f, 0.0f},    // waiting at the scatter point
        {0.5, ResourceBubbleUI::Phase::Second, 0.06f, 0.13f},  // eased in: 0.125 at half time
    };
    for (const Row& row : rows) {
        Advance(row.at - now);
        EXPECT_EQ(first.CurrentPhase(), row.phase) << row.at;
        const bool scatter = row.phase == ResourceBubbleUI::Phase::First;
        const engine::Vector2 from = scatter ? start : middle;
        const engine::Vector2 to = scatter ? middle : target;
        const engine::Vector2 way = to - from;
        const engine::Vector2 moved = WorldPoint(first.Transform()) - from;
        const float share = (moved.x * way.x + moved.y * way.y) / way.SqrMagnitude();
        EXPECT_GE(share, row.minShare - 1e-3f) << row.at;
        EXPECT_LE(share, row.maxShare + 1e-3f) << row.at;
        // Straight along the way, never off it.
        EXPECT_NEAR((from + way * share - WorldPoint(first.Transform())).Magnitude(), 0.0f, 0.5f) << row.at;
    }

    // 0.6 s for a bubble, plus 0.02 s for each one after the first: 0.78 s for ten (and up to a step per phase).
    const double slack = 3 * 0.01;
    Advance(0.59 - now);
    EXPECT_EQ(bubbles->Bubbles().size(), 10u);
    Advance(0.6 + slack - now);
    EXPECT_EQ(bubbles->Bubbles().size(), 9u);
    EXPECT_FALSE(first.GameObject().ActiveSelf());
    Advance(0.77 - now);
    EXPECT_GE(bubbles->Bubbles().size(), 1u);
    EXPECT_EQ(bubbles->Bubbles().back(), burst.back());
    Advance(0.78 + slack - now);
    EXPECT_TRUE(bubbles->Bubbles().empty());
    EXPECT_EQ(Pool::GetPoolCount<ResourceBubbleUI>(), 30);
    for (const ResourceBubbleUI* bubble : burst)
        EXPECT_FALSE(bubble->GameObject().ActiveSelf());
}

TEST_F(ResourceBubblesContainerTest, ABurstWithoutAPointStartsAtTheButtonUnderTheFingerElseAtTheCentre) {
    engine::UiBuilder ui(engine.GetScene(), nullptr);
    engine::GameObject& button = ui.Child(*root, "GrantButton");
    engine::UiBuilder::Place(button, {0.0f, 0.0f}, {200.0f, 300.0f}, {160.0f, 100.0f});
    ui.AddImage(button, engine::Color::White());
    button.AddComponent<engine::Button>();
    // A plain picture is no button: a burst over it starts at the centre.
    engine::GameObject& picture = ui.Child(*root, "Picture");
    engine::UiBuilder::Place(picture, {1.0f, 1.0f}, {-200.0f, -300.0f}, {160.0f, 100.0f});
    ui.AddImage(picture, engine::Color::White());

    struct Case {
        engine::Vector2 finger;
        engine::Vector2 start;
    };
    const Case cases[] = {
        {{250.0f, 350.0f}, {200.0f, 300.0f}},
        {{800.0f, 1570.0f}, {540.0f, 960.0f}},
        {{540.0f, 100.0f}, {540.0f, 960.0f}},
    };
    for (const Case& c : cases) {
        Frame({engine::InputEvent::PointerDown(c.finger)});
        bubbles->Show(BubbleTypes::Soft, 3);
        const std::vector<ResourceBubbleUI*> burst = bubbles->Bubbles();
        ASSERT_EQ(burst.size(), 3u);
        for (const ResourceBubbleUI* bubble : burst)
            EXPECT_EQ(bubble->StartMovePos(), c.start) << c.finger.x << ", " << c.finger.y;
        Frame({engine::InputEvent::PointerUp()});
        Advance(1.0);
    }
}

TEST_F(ResourceBubblesContainerTest, EachKindShowsItsIcon) {
    struct Case {
        BubbleTypes type;
        double value;
        const char* sprite;
    };
    const Case cases[] = {
        {BubbleTypes::Soft, 5.0, "IconSoft"},
        {BubbleTypes::Hard, 5.0, "IconHard"},
        {BubbleTypes::Potion, 5.0, "IconPotion"},
        {BubbleTypes::Skull, 5.0, "IconSkull"},
        {BubbleTypes::Box, 1.0, "Box"},
        // Card avatars come with the cards; until then a card shows the placeholder.
        {BubbleTypes::Card, 1.0, "placeholder"},
        // A star keeps the icon the bubble had.
        {BubbleTypes::Star, 5.0, "placeholder"},
    };
    ResourceBubbleUI* bubble = Pool::Pop<ResourceBubbleUI>(&bubbles->Transform());
    ASSERT_NE(bubble, nullptr);
    for (const Case& c : cases) {
        bubble->Redraw(c.type, c.value);
        EXPECT_EQ(SpriteName(*bubble), c.sprite) << game::EnumTools::Name(c.type);
    }
    bubble->Redraw(BubbleTypes::Hard, 1.0).Redraw(BubbleTypes::Star, 1.0);
    EXPECT_EQ(SpriteName(*bubble), "IconHard");
    Pool::PushToPool(bubble);

    // A card reward of card 1 is one bubble with the card's avatar.
    bubbles->Show(BubbleTypes::Card, 1.0, engine::Vector2{540.0f, 300.0f});
    const std::vector<ResourceBubbleUI*> burst = bubbles->Bubbles();
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(SpriteName(*burst[0]), "placeholder");
    EXPECT_EQ(burst[0]->TargetPos(), TargetOf(BubbleTypes::Card));
}

TEST_F(ResourceBubblesContainerTest, EveryKindFliesToAPlaceOnTheScreen) {
    const engine::Rect screen{0.0f, 0.0f, 1080.0f, 1920.0f};
    for (const auto& member : game::EnumInfo<BubbleTypes>::MEMBERS) {
        const ResourceBubbleSetup* setup = bubbles->FindSetup(member.Value);
        ASSERT_NE(setup, nullptr) << member.Name;
        ASSERT_NE(setup->Target.Get(), nullptr) << member.Name;
        EXPECT_EQ(setup->Conversion, 1) << member.Name;
        EXPECT_EQ(setup->Max, 10) << member.Name;
        EXPECT_TRUE(screen.Contains(TargetOf(member.Value))) << member.Name;
    }
    // Skulls go to the hard currency, as crystals do.
    EXPECT_EQ(bubbles->FindSetup(BubbleTypes::Skull)->Target, bubbles->FindSetup(BubbleTypes::Hard)->Target);
}

}  // namespace
}  // namespace popup_test
