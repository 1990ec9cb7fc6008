/*
 * Checks the layer of floating amounts and the combo counter drawn on it. Show takes a popup from
 * the pool and places it at a viewport point; the popup rises, sinks and returns to the pool after
 * half a second. Hits go to the combo model instead, which keeps one counter on the layer while
 * they follow closely. The counter leaves half a second after the last hit, but the combo behind
 * it lasts fifteen. Time stands still between calls to Advance, so a test reads exact moments, and
 * popups shown without an Advance in between pile up.
 */
#include "game/ui/screens/PopupValueContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/PopupValueType.h"
#include "game/street/Pool.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/screens/PopupCombo.h"
#include "game/ui/screens/PopupFixture.h"
#include "game/ui/screens/PopupValue.h"
#include "game/ui/screens/ResourceBubbleUI.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace popup_test {
namespace {

using game::Pool;
using game::PopupCombo;
using game::PopupValue;
using game::PopupValueType;

// GoogleTest builds a new object for each test, so the layers, the pool and the combo are set up
// afresh and `now` starts at 0.
class PopupValueContainerTest : public ::testing::Test, public PopupFixture {
protected:
    /// The popups on the layer now, in drawing order.
    std::vector<PopupValue*> Shown() const {
        std::vector<PopupValue*> out;
        const engine::Transform& layer = popups->Transform();
        for (int i = 0; i < layer.ChildCount(); ++i) {
            // Other children of the layer have no PopupValue component and are passed over, and so
            // are popups that are switched off.
            auto* popup = layer.GetChild(i)->GameObject().GetComponent<PopupValue>();
            if (popup != nullptr && popup->GameObject().ActiveSelf()) out.push_back(popup);
        }
        return out;
    }
    // Returns the last popup in drawing order, which is the new one as long as new popups go on
    // top, or null when the layer is empty.
    PopupValue* ShowOne(PopupValueType type, engine::Vector2 viewport, double value, bool blink = false) {
        popups->Show(type, viewport, value, blink);
        std::vector<PopupValue*> shown = Shown();
        return shown.empty() ? nullptr : shown.back();
    }
    static engine::Vector2 Anchored(const game::BaseUIBehaviour& element) {
        return element.GameObject().GetRectTransform()->AnchoredPosition();
    }
};

// Both layers are active while still counting as closed windows, so nobody has to open them before
// a reward can be shown. The pool counts are of popups waiting to be used, which is why they drop
// when one is shown.
TEST_F(PopupValueContainerTest, BothLayersAreOnForGoodWithoutEverBeingOpenedAndWarmTheirPoolsUp) {
    for (game::BaseWindow* layer : std::vector<game::BaseWindow*>{popups, bubbles}) {
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->GameObject().ActiveInHierarchy()) << layer->TypeName();
        EXPECT_TRUE(layer->IsClosed()) << layer->TypeName();
    }
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(Pool::GetPoolCount<PopupValue>(), 60);
    EXPECT_EQ(Pool::GetPoolCount<PopupCombo>(), 1);
    EXPECT_EQ(Pool::GetPoolCount<game::ResourceBubbleUI>(), 30);
    EXPECT_EQ(comboModel->Multiplier(), 1);
    EXPECT_EQ(comboModel->Count(), 0);
}

// The position is (viewport - 0.5) times a canvas of 1080 by 1920: 0.25 gives -0.25 * 1080 = -270
// and 0.75 gives 480. Points outside the screen are not clamped, so 1.5 lands at 1080.
TEST_F(PopupValueContainerTest, ViewportPositionsBecomeCanvasPositionsAroundTheCentre) {
    struct Case {
        engine::Vector2 viewport;
        engine::Vector2 anchored;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.0f, 0.0f}},        {{0.0f, 0.0f}, {-540.0f, -960.0f}},   {{1.0f, 1.0f}, {540.0f, 960.0f}},
        {{0.25f, 0.75f}, {-270.0f, 480.0f}}, {{1.5f, -0.5f}, {1080.0f, -1920.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(popups->CalculateToScreen(c.viewport), c.anchored) << c.viewport.x << ", " << c.viewport.y;
        PopupValue* popup = ShowOne(PopupValueType::Soft, c.viewport, 1.0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Anchored(*popup), c.anchored) << "soft popups start exactly at the point";
    }
}

TEST_F(PopupValueContainerTest, LabelsArePlusAndTheAmountEvenPastTheIntRange) {
    struct Case {
        PopupValueType type;
        double value;
        const char* label;
    };
    const Case cases[] = {
        {PopupValueType::Soft, 7.0, "+7"},
        {PopupValueType::Damage, 12.5, "+12.5"},
        {PopupValueType::Soft, 0.125, "+0.13"},
        {PopupValueType::Damage, 999.0, "+999"},
        {PopupValueType::Damage, 1500.0, "+1.50e3"},
        // Past 2^31 an int of the amount would turn negative.
        {PopupValueType::Damage, 3221225472.0, "+3.22e9"},
        {PopupValueType::Soft, 2147483648.0, "+2.15e9"},
        {PopupValueType::Soft, 5.0e15, "+5.00e15"},
    };
    for (const Case& c : cases) {
        PopupValue* popup = ShowOne(c.type, {0.5f, 0.5f}, c.value);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Label(), c.label) << c.value;
    }
}

TEST_F(PopupValueContainerTest, ANoneTypePopupKeepsTheTextItHadBefore) {
    PopupValue* first = ShowOne(PopupValueType::Soft, {0.5f, 0.5f}, 33.0);
    ASSERT_NE(first, nullptr);
    // Longer than the half second a popup lives, so it is back in the pool.
    Advance(0.6);
    ASSERT_TRUE(Shown().empty());
    // The pool hands the same popup out again: it still reads "+33".
    PopupValue* again = ShowOne(PopupValueType::None, {0.5f, 0.5f}, 7.0);
    // The label check means something only if this is the same object, since another popup would
    // carry no earlier text.
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->Label(), "+33");
}

// The start is (0.25 - 0.5) * 1920 = -480 and the target 50 above it, at -430. The popup reaches
// that height and 1.25 times its size halfway, at 0.25 s, then comes back down and shrinks.
TEST_F(PopupValueContainerTest, APopupRisesGrowsSinksAndIsBackInThePoolAfterHalfASecond) {
    PopupValue* popup = ShowOne(PopupValueType::Soft, {0.5f, 0.25f}, 10.0);
    ASSERT_NE(popup, nullptr);
    const engine::Vector2 start{0.0f, -480.0f};
    // Read before any time passes, as the growth is measured against the size at the start.
    const engine::Vector2 size = popup->SizeDelta();
    EXPECT_EQ(Pool::GetPoolCount<PopupValue>(), 59);
    EXPECT_EQ(popup->TargetPosition(), (engine::Vector2{0.0f, -430.0f}));

    struct Row {
        double at;
        bool shown;
        float rise;  // above the start
        float growth;
    };
    // `at` counts from the start of the test, so the loop advances by the difference: 0.25, 0.24
    // and 0.03 s. A negative `rise` marks the row where the height is only checked to lie within
    // 10 units above the start.
    const Row rows[] = {
        {0.25, true, 50.0f, 1.25f},
        {0.49, true, -1.0f, -1.0f},  // on its way back
        {0.52, false, 0.0f, 1.0f},
    };
    for (const Row& row : rows) {
        Advance(row.at - now);
        EXPECT_EQ(popup->GameObject().ActiveSelf(), row.shown) << row.at;
        if (row.rise >= 0.0f) {
            EXPECT_NEAR(Anchored(*popup).y - start.y, row.rise, 0.5f) << row.at;
            EXPECT_NEAR(popup->SizeDelta().x, size.x * row.growth, 0.5f) << row.at;
            EXPECT_NEAR(popup->SizeDelta().y, size.y * row.growth, 0.5f) << row.at;
        } else {
            EXPECT_GT(Anchored(*popup).y, start.y) << row.at;
            EXPECT_LT(Anchored(*popup).y, start.y + 10.0f) << row.at;
        }
    }
    EXPECT_EQ(Pool::GetPoolCount<PopupValue>(), 60);
    // A popup back in the pool no longer hangs on the layer, so the layer does not fill up with
    // idle ones.
    EXPECT_NE(popup->Transform().Parent(), &popups->Transform());
}

TEST_F(PopupValueContainerTest, DamagePopupsScatterLessThanAHundredUnitsAroundTheHitSoftOnesSitOnIt) {
    const engine::Vector2 hit = popups->CalculateToScreen({0.3f, 0.6f});
    // The extremes start far outside the range, so the first draw replaces them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 200; ++i) {
        PopupValue* popup = ShowOne(PopupValueType::Damage, {0.3f, 0.6f}, 5.0);
        ASSERT_NE(popup, nullptr);
        const engine::Vector2 offset = Anchored(*popup) - hit;
        // Whole units from -100 up to 99.
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_EQ(offset.y, std::round(offset.y));
        minX = std::min(minX, offset.x);
        maxX = std::max(maxX, offset.x);
        minY = std::min(minY, offset.y);
        maxY = std::max(maxY, offset.y);
        // The target is 50 above the popup's own scattered place, not above the hit, so it rises
        // straight up.
        EXPECT_EQ(popup->TargetPosition(), (Anchored(*popup) + engine::Vector2{0.0f, 50.0f}));
        if (i % 50 == 49) Advance(0.6);  // the pool holds 60; let the earlier ones come home
    }
    EXPECT_GE(minX, -100.0f);
    EXPECT_LE(maxX, 99.0f);
    EXPECT_GE(minY, -100.0f);
    EXPECT_LE(maxY, 99.0f);
    // 200 draws spread over most of the range, not one fixed offset.
    EXPECT_LT(minX, -50.0f);
    EXPECT_GT(maxX, 50.0f);
    EXPECT_LT(minY, -50.0f);
    EXPECT_GT(maxY, 50.0f);

    PopupValue* soft = ShowOne(PopupValueType::Soft, {0.3f, 0.6f}, 5.0);
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(Anchored(*soft), hit);
}

// The flash changes the label's scale and colour. Both must be put back before the popup is used
// again, or a later calm popup would come out coloured or oversized.
TEST_F(PopupValueContainerTest, ABlinkingPopupFlashesAndIsWhiteAndItsOwnSizeWhenItComesBack) {
    PopupValue* popup = ShowOne(PopupValueType::Damage, {0.5f, 0.5f}, 3.0, true);
    ASSERT_NE(popup, nullptr);
    engine::Text* label = popup->_text.Get();
    ASSERT_NE(label, nullptr);
    // 0.12 s falls within the flash; the calm popup below is looked at after the same time.
    Advance(0.12);
    EXPECT_GT(label->Transform().LocalScale().x, 1.2f);
    EXPECT_NE(label->GetColor(), engine::Color::White());
    // 0.62 s in all, so the popup has gone home and the label must be exactly as it was.
    Advance(0.5);
    EXPECT_FALSE(popup->GameObject().ActiveSelf());
    EXPECT_EQ(label->GetColor(), engine::Color::White());
    EXPECT_EQ(label->Transform().LocalScale(), engine::Vector3::One());

    // Without a blink the label is left alone.
    PopupValue* calm = ShowOne(PopupValueType::Damage, {0.5f, 0.5f}, 3.0, false);
    ASSERT_NE(calm, nullptr);
    Advance(0.12);
    EXPECT_EQ(calm->_text->Transform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(calm->_text->GetColor(), engine::Color::White());
}

// The multiplier is the number of hits plus one, held at 10: hit 8 gives X9, hit 9 gives X10, and
// hit 25 still gives X10. The count in brackets has no such limit within these rows.
TEST_F(PopupValueContainerTest, ComboMultiplierClimbsFromTwoToTenAndStaysWhileTheCountGoesOn) {
    struct Row {
        int hit;
        const char* multiplier;
        const char* count;
    };
    const Row rows[] = {{1, "X2", "(1)"},  {2, "X3", "(2)"},    {3, "X4", "(3)"},    {8, "X9", "(8)"},
                        {9, "X10", "(9)"}, {10, "X10", "(10)"}, {11, "X10", "(11)"}, {25, "X10", "(25)"}};
    int hits = 0;
    PopupCombo* first = nullptr;
    for (const Row& row : rows) {
        // Makes up the hits between two rows, so going from row 11 to row 25 takes fourteen.
        while (hits < row.hit) {
            comboModel->Hit({0.5f, 0.5f});
            ++hits;
            Advance(0.1);  // quick hits: the counter never leaves the screen
        }
        PopupCombo* combo = popups->ComboPopup();
        ASSERT_NE(combo, nullptr) << row.hit;
        if (first == nullptr) first = combo;
        EXPECT_EQ(combo, first) << "one counter for the whole run";
        EXPECT_EQ(combo->MultiplierLabel(), row.multiplier) << row.hit;
        EXPECT_EQ(combo->CountLabel(), row.count) << row.hit;
        EXPECT_EQ(comboModel->Count(), row.hit);
        // The model is asked as well, so the label and the number behind it cannot drift apart.
        EXPECT_EQ("X" + std::to_string(comboModel->Multiplier()), row.multiplier);
    }
}

TEST_F(PopupValueContainerTest, TheCounterLeavesAfterHalfASecondButTheComboLastsFifteen) {
    // Both hits fall at the same moment. The first sets where the counter stands, (0.2 - 0.5) *
    // 1080 = -324; the second only moves its target, to 324 across and 50 up.
    comboModel->Hit({0.2f, 0.5f});
    comboModel->Hit({0.8f, 0.5f});
    PopupCombo* combo = popups->ComboPopup();
    ASSERT_NE(combo, nullptr);
    // Later hits leave the counter where the first hit of its run put it.
    EXPECT_EQ(Anchored(*combo), (engine::Vector2{-324.0f, 0.0f}));
    EXPECT_EQ(combo->TargetPosition(), (engine::Vector2{324.0f, 50.0f}));

    Advance(0.45);
    EXPECT_NE(popups->ComboPopup(), nullptr);
    EXPECT_TRUE(combo->GameObject().ActiveSelf());
    Advance(0.1);
    EXPECT_EQ(popups->ComboPopup(), nullptr);
    EXPECT_FALSE(combo->GameObject().ActiveSelf());
    EXPECT_EQ(Pool::GetPoolCount<PopupCombo>(), 1);
    // The counter is gone, but two hits still stand: the model's countdown runs apart from the one
    // on screen.
    EXPECT_EQ(comboModel->Multiplier(), 3);
    EXPECT_EQ(comboModel->Count(), 2);

    // Five seconds on, a hit brings a counter back at its own place, carrying the combo on.
    Advance(5.0);
    comboModel->Hit({0.5f, 0.75f});
    PopupCombo* next = popups->ComboPopup();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GameObject().ActiveSelf());
    EXPECT_EQ(Anchored(*next), (engine::Vector2{0.0f, 480.0f}));
    EXPECT_EQ(next->MultiplierLabel(), "X4");
    EXPECT_EQ(next->CountLabel(), "(3)");

    // Fifteen quiet seconds after that hit, the combo starts over.
    Advance(14.9);
    EXPECT_EQ(comboModel->Multiplier(), 4);
    Advance(0.2);
    EXPECT_EQ(comboModel->Multiplier(), 1);
    EXPECT_EQ(comboModel->Count(), 0);
    comboModel->Hit({0.5f, 0.5f});
    ASSERT_NE(popups->ComboPopup(), nullptr);
    EXPECT_EQ(popups->ComboPopup()->MultiplierLabel(), "X2");
    EXPECT_EQ(popups->ComboPopup()->CountLabel(), "(1)");
}

TEST_F(PopupValueContainerTest, EveryHitRestartsBothCountdowns) {
    // Hits 0.4 s apart keep one counter on screen for as long as they come.
    for (int i = 0; i < 10; ++i) {
        comboModel->Hit({0.5f, 0.5f});
        Advance(0.4);
        ASSERT_NE(popups->ComboPopup(), nullptr) << i;
    }
    // A hit 14 s after the last one still counts on; 15 s after that one it is over.
    Advance(14.0);
    EXPECT_EQ(popups->ComboPopup(), nullptr);
    comboModel->Hit({0.5f, 0.5f});
    EXPECT_EQ(comboModel->Count(), 11);
    EXPECT_EQ(comboModel->Multiplier(), 10);
    Advance(14.5);
    EXPECT_EQ(comboModel->Count(), 11);
    // 15.1 s after the eleventh hit, so the count falls back to 0.
    Advance(0.6);
    EXPECT_EQ(comboModel->Count(), 0);
}

TEST_F(PopupValueContainerTest, TheComboHitFlashesTheMultiplier) {
    comboModel->Hit({0.5f, 0.5f});
    PopupCombo* combo = popups->ComboPopup();
    ASSERT_NE(combo, nullptr);
    engine::Text* multiplier = combo->_comboMultiplicity.Get();
    ASSERT_NE(multiplier, nullptr);
    Advance(0.12);
    EXPECT_GT(multiplier->Transform().LocalScale().x, 1.2f);
    // At 0.32 s the counter is still within its half second, so it is the flash itself that puts
    // the scale and colour back, not the return to the pool.
    Advance(0.2);
    EXPECT_EQ(multiplier->Transform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(multiplier->GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace popup_test
