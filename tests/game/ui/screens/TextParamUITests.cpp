/*
 * Checks a label that shows a game parameter as text, with the format picked by the parameter's
 * type. Binding a parameter draws it at once and subscribes to its value and level events, and
 * either event redraws the text. The tests follow that link through rebinding, a refused null,
 * destruction of the component or of its whole object, automatic sizing and a change of language.
 * They hold the parameters themselves where they need to change them later or look at their event
 * lists.
 */
#include "game/ui/screens/TextParamUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/templates/WidgetTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EnumTools.h"
#include "game/numbers/GameParam.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/TextAutoSize.h"
#include "game/ui/screens/WidgetFixture.h"

namespace widget_test {
namespace {

using game::GameParam;
using game::GameParamType;
using game::TextParamUI;

// A new fixture is built for each test, and its constructor applies English again, so the switch
// to Russian in the last test cannot reach another one.
class TextParamUITest : public ::testing::Test, public WidgetFixture {
protected:
    // The builder is a local that ends with the call, while the label lives on under the panel.
    // Repeated calls add further labels of the same name to that panel.
    TextParamUI& MakeLabel(const content::LabelStyle& style = {}) {
        engine::UiBuilder ui = Builder();
        return content::BuildTextParamUI(ui, *panel, "Price", style);
    }
    static std::shared_ptr<GameParam> Param(GameParamType type, double value) {
        return std::make_shared<GameParam>(type, value);
    }
};

// The short form pads to three digits, as in 1.50K, 20.0K and 100K, but keeps further digits that
// count, as in 12.34K. Below a thousand nothing is padded: 7 stays 7. Soft money has its icon in
// front, hard money and the prices have it behind.
TEST_F(TextParamUITest, EachParameterTypeReadsItsOwnWay) {
    struct Case {
        GameParamType type;
        double value;
        const char* text;
    };
    // The whole part is cut toward zero, not rounded down: -2.7 gives -2, and -0.4 gives 0 without
    // a minus sign. The row of 3.0e9 lies beyond a 32-bit integer, so a narrower conversion would
    // fail there. CarLevelPrice belongs to the plain group despite being a price.
    const Case cases[] = {
        // Currencies with their icon, in the short number form.
        {GameParamType::Soft, 1500.0, "<sprite name=Soft> 1.50K"},
        {GameParamType::Soft, 7.0, "<sprite name=Soft> 7"},
        {GameParamType::Soft, 0.5, "<sprite name=Soft> 0.5"},
        {GameParamType::Hard, 2500000.0, "2.50M <sprite name=Hard>"},
        {GameParamType::Hard, 15.0, "15 <sprite name=Hard>"},
        // Upgrade prices, paid in soft money.
        {GameParamType::PowerPrice, 20000.0, "20.0K <sprite name=Soft>"},
        {GameParamType::PassivePowerPrice, 100000.0, "100K <sprite name=Soft>"},
        {GameParamType::CriticalChancePrice, 12340.0, "12.34K <sprite name=Soft>"},
        {GameParamType::BigVictimCoefficientPrice, 999.0, "999 <sprite name=Soft>"},
        {GameParamType::SpawnVictimDelayPrice, 1000000.0, "1.00M <sprite name=Soft>"},
        {GameParamType::MaxOfflineTimePrice, 3.25, "3.25 <sprite name=Soft>"},
        {GameParamType::SoldierLevelPrice, 45000.0, "45.0K <sprite name=Soft>"},
        // Everything else: the whole part of the value, never the short form.
        {GameParamType::CarLevel, 3.9, "3"},
        {GameParamType::SoldierLevel, 12.0, "12"},
        {GameParamType::MaxOfflineTime, 2.5, "2"},
        {GameParamType::Potions, 1500.0, "1500"},
        {GameParamType::CarLevelPrice, 150000.0, "150000"},
        {GameParamType::Power, 3.0e9, "3000000000"},
        {GameParamType::None, -2.7, "-2"},
        {GameParamType::None, -0.4, "0"},
    };
    for (const Case& c : cases) {
        TextParamUI& label = MakeLabel();
        // The test keeps no pointer to this parameter, so the type read below must come from what
        // the label holds on to.
        label.SetParam(Param(c.type, c.value));
        EXPECT_EQ(label.Label(), c.text) << game::EnumTools::Name(c.type) << " " << c.value;
        EXPECT_EQ(label.ParamType(), c.type);
    }
}

TEST_F(TextParamUITest, ALabelFollowsItsParameterUntilDestroyed) {
    TextParamUI& label = MakeLabel();
    auto soft = Param(GameParamType::Soft, 10.0);
    label.SetParam(soft);
    // Adds to the value: 10 + 1490 = 1500, hence 1.50K.
    soft->Change(1490.0);
    EXPECT_EQ(label.Label(), "<sprite name=Soft> 1.50K") << "a value change redraws";

    auto level = Param(GameParamType::CarLevel, 1.0);
    label.SetParam(level);
    EXPECT_EQ(label.Label(), "1");
    level->Init(2.0);  // no value event: only the level change below can redraw
    level->IncLevel();
    EXPECT_EQ(label.Label(), "2") << "a level change redraws";
    // A subscription left over from the first binding would redraw the label here.
    soft->SetValue(99.0);
    EXPECT_EQ(label.Label(), "2") << "rebinding let go of the money";
    // The label was the sole listener, so both lists must be empty once it has moved to another
    // parameter.
    EXPECT_TRUE(soft->UpdatedEvent.Empty());
    EXPECT_TRUE(soft->LevelChanged.Empty());

    label.Destroy();
    EXPECT_FALSE(label.Subscribed());
    level->SetValue(5.0);
    // Both events are raised after Destroy, since either one left subscribed would bring the text
    // to 5.
    level->IncLevel();
    EXPECT_EQ(label.Label(), "2") << "no redraw after Destroy";
    EXPECT_TRUE(level->UpdatedEvent.Empty());
    EXPECT_TRUE(level->LevelChanged.Empty());
    // Destroy drops the subscriptions but not the parameter, so a direct call still finds the
    // value 5.
    label.Redraw();
    EXPECT_EQ(label.Label(), "5") << "an explicit redraw still reads the parameter";
}

TEST_F(TextParamUITest, ANullParameterIsLoggedAndKeepsTheBinding) {
    TextParamUI& label = MakeLabel();
    // With nothing bound yet, a null must leave the label empty as well as log the error.
    label.SetParam(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot set null game param"));
    EXPECT_EQ(label.BoundParam(), nullptr);
    EXPECT_EQ(label.Label(), "");

    auto hard = Param(GameParamType::Hard, 3.0);
    label.SetParam(hard);
    // Clears the error of the first null, so that the count below covers the second alone.
    log.Clear();
    label.SetParam(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(label.BoundParam(), hard);
    EXPECT_EQ(label.ParamType(), GameParamType::Hard);
    hard->SetValue(4.0);
    EXPECT_EQ(label.Label(), "4 <sprite name=Hard>") << "still bound";
}

TEST_F(TextParamUITest, ADestroyedLabelIsNeverReachedByALaterChange) {
    TextParamUI& label = MakeLabel();
    auto soft = Param(GameParamType::Soft, 1.0);
    label.SetParam(soft);
    // Proves that a subscription existed, without which the empty list after the destruction would
    // mean nothing.
    ASSERT_FALSE(soft->UpdatedEvent.Empty());
    // Destroys the whole object instead of calling the label's own Destroy, so the unsubscribing
    // has to follow from the object's end. The label reference must not be used from here on.
    engine.GetScene().DestroyImmediate(label.GameObject());
    EXPECT_TRUE(soft->UpdatedEvent.Empty()) << "dead at once, although its memory lives to the end of the frame";
    EXPECT_TRUE(soft->LevelChanged.Empty());
    Frame();
    // The frame has passed, so a listener left behind would now be called on a dead label. There
    // is nothing to compare: the test passes by getting through both calls.
    soft->SetValue(2.0);
    soft->IncLevel();
}

TEST_F(TextParamUITest, AnAutoSizedLabelWritesThroughItsAutoSizeAndFitsItsPanel) {
    content::LabelStyle style;
    style.autoSize = true;
    TextParamUI& label = MakeLabel(style);
    ASSERT_NE(label._textAutoSize.Get(), nullptr);
    // A reference to the live rectangle, so the later read sees the new size, while the first
    // width is copied out as a number.
    const engine::RectTransform& rect = *label.GameObject().GetRectTransform();
    auto soft = Param(GameParamType::Soft, 5.0);
    label.SetParam(soft);
    const float narrow = rect.SizeDelta().x;
    // No frame runs between this change and the width check, so the resize must happen inside the
    // redraw.
    soft->SetValue(123450.0);
    EXPECT_EQ(label._textAutoSize->Text(), "<sprite name=Soft> 123.45K");
    EXPECT_GT(rect.SizeDelta().x, narrow) << "the panel grows with the text at once";
}

TEST_F(TextParamUITest, TheShortFormFollowsTheLanguageOnTheNextRedraw) {
    TextParamUI& label = MakeLabel();
    auto hard = Param(GameParamType::Hard, 2000.0);
    label.SetParam(hard);
    EXPECT_EQ(label.Label(), "2.00K <sprite name=Hard>");
    game::Localization::ApplyLanguage(game::Language::Ru);
    // The new value triggers the redraw that picks up the language. The Russian suffix brings its
    // own leading space from the fixture's texts, where the English K has none.
    hard->SetValue(3000.0);
    EXPECT_EQ(label.Label(), "3.00 тыс. <sprite name=Hard>");
}

}  // namespace
}  // namespace widget_test
