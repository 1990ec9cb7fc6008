#include "game/ui/screens/ProgressItemUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/templates/WidgetTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/numbers/Progress.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"
#include "game/ui/screens/CircleProgressUI.h"
#include "game/ui/screens/FillProgressUI.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/TextProgressUI.h"
#include "game/ui/screens/WidgetFixture.h"

namespace widget_test {
namespace {

using game::GameParamType;
using game::GameProgress;
using game::Progress;
using game::ProgressItemUI;

/// A progress toward `target` standing at `current`.
std::shared_ptr<GameProgress> At(double current, double target, GameParamType type = GameParamType::None) {
    auto progress = std::make_shared<GameProgress>(type, target, false);
    progress->SetValue(current, false);
    return progress;
}

// The helpers hand out references to components that live in the scene, valid until the widget's
// object is destroyed. Each call builds another widget, so a test can hold several at once.
class ProgressItemUITest : public ::testing::Test, public WidgetFixture {
protected:
    game::SliderProgressUI& Slider(bool percent = true) {
        engine::UiBuilder ui = Builder();
        // Without percentLabel the slider is built with no label and its _text stays null.
        content::BarStyle style;
        style.percentLabel = percent;
        return content::BuildSliderProgressUI(ui, *panel, "Bar", style);
    }
    game::CircleProgressUI& Circle() {
        engine::UiBuilder ui = Builder();
        return content::BuildCircleProgressUI(ui, *panel, "Timer");
    }
    game::FillProgressUI& Fill() {
        engine::UiBuilder ui = Builder();
        return content::BuildFillProgressUI(ui, *panel, "Strip");
    }
    game::TextProgressUI& Label() {
        engine::UiBuilder ui = Builder();
        return content::BuildTextProgressUI(ui, *panel, "Count");
    }

    /// What a widget of any kind shows, as one text.
    static std::string Shows(ProgressItemUI& widget) {
        if (auto* slider = dynamic_cast<game::SliderProgressUI*>(&widget)) {
            const std::string label = slider->_text ? slider->_text->GetText() : "-";
            return std::to_string(slider->_slider->Value()) + " " + label;
        }
        if (auto* circle = dynamic_cast<game::CircleProgressUI*>(&widget))
            return std::to_string(circle->_fill->FillAmount());
        if (auto* text = dynamic_cast<game::TextProgressUI*>(&widget)) return text->Label();
        return "?";
    }
};

TEST_F(ProgressItemUITest, ASliderStandsAtTheProgressAndReadsWholePercentHalvesToEven) {
    struct Case {
        double current;
        double target;
        float value;
        const char* label;
    };
    // The halves fall on both sides so that neither rounding up nor rounding down fits them all: 5
    // / 8 is 62.5 and reads 62%, while 7 / 8 is 87.5 and reads 88%. The bar is limited to 1 but
    // the label is not, so 12 / 8 gives a full bar and 150%.
    const Case cases[] = {
        {1.0, 8.0, 0.125f, "12%"},     // 12.5 goes down to the even 12
        {27.0, 200.0, 0.135f, "14%"},  // 13.5 goes up to the even 14
        {5.0, 8.0, 0.625f, "62%"},
        {7.0, 8.0, 0.875f, "88%"},
        {0.0, 8.0, 0.0f, "0%"},
        {1.0, 3.0, 0.33333334f, "33%"},
        {8.0, 8.0, 1.0f, "100%"},
        // A progress whose current ran past its target: the bar is full, the label tells the truth.
        {12.0, 8.0, 1.0f, "150%"},
    };
    for (const Case& c : cases) {
        game::SliderProgressUI& bar = Slider();
        auto progress = std::make_shared<Progress>(game::BigNumber::Make(c.current), game::BigNumber::Make(c.target));
        bar.SetProgress(progress);
        EXPECT_FLOAT_EQ(bar._slider->Value(), c.value) << c.current << " / " << c.target;
        EXPECT_EQ(bar._text->GetText(), c.label) << c.current << " / " << c.target;
    }
}

TEST_F(ProgressItemUITest, EveryKindHasAnEmptyLookWithoutAProgress) {
    game::SliderProgressUI& bar = Slider();
    // Puts stale values in first, so that the redraw has to clear them. With no progress the label
    // becomes empty, not "0%".
    bar._slider->SetValue(0.7f);
    bar._text->SetText("70%");
    bar.Redraw();
    EXPECT_EQ(Shows(bar), std::to_string(0.0f) + " ");

    game::SliderProgressUI& plain = Slider(false);
    EXPECT_EQ(plain._text.Get(), nullptr) << "the label is optional";
    // Binding must work with the label missing: the bar still moves to 1 / 2.
    plain.SetProgress(At(1.0, 2.0));
    EXPECT_FLOAT_EQ(plain._slider->Value(), 0.5f);

    // The cast gives both list entries one type. The fill of 0.4 is a leftover that Redraw must
    // take back to zero.
    for (game::CircleProgressUI* fill : {&Circle(), static_cast<game::CircleProgressUI*>(&Fill())}) {
        fill->_fill->SetFillAmount(0.4f);
        fill->Redraw();
        EXPECT_EQ(fill->_fill->FillAmount(), 0.0f);
    }
    game::TextProgressUI& count = Label();
    EXPECT_EQ(count.Label(), "0 / 0") << "as built";
    count.Redraw();
    EXPECT_EQ(count.Label(), "0 / 0");
}

TEST_F(ProgressItemUITest, FillsAndCountsShowTheProgress) {
    game::CircleProgressUI& circle = Circle();
    game::FillProgressUI& strip = Fill();
    game::TextProgressUI& count = Label();
    EXPECT_EQ(circle._fill->GetFillMethod(), engine::Image::FillMethod::Radial360);
    EXPECT_EQ(strip._fill->GetFillMethod(), engine::Image::FillMethod::Horizontal);
    // One progress drives all three widgets, and each takes its parameter type from it.
    auto progress = At(1500.0, 20000.0, GameParamType::LevelProgression);
    for (ProgressItemUI* widget : {static_cast<ProgressItemUI*>(&circle), static_cast<ProgressItemUI*>(&strip),
                                   static_cast<ProgressItemUI*>(&count)}) {
        widget->SetProgress(progress);
        EXPECT_EQ(widget->ParamType(), GameParamType::LevelProgression);
    }
    // 1500 / 20000 is 0.075. The text keeps three significant digits, hence 1.50K beside 20.0K.
    EXPECT_FLOAT_EQ(circle._fill->FillAmount(), 0.075f);
    EXPECT_FLOAT_EQ(strip._fill->FillAmount(), 0.075f);
    EXPECT_EQ(count.Label(), "1.50K / 20.0K");

    // Change adds to the current value: 1500 + 8500 = 10000, half of the target. Its event alone
    // redraws all three.
    progress->Change(8500.0);
    EXPECT_FLOAT_EQ(circle._fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(strip._fill->FillAmount(), 0.5f);
    EXPECT_EQ(count.Label(), "10.0K / 20.0K");

    // A target of 0 reads full once reached, never a division by zero.
    auto none = At(0.0, 0.0);
    circle.SetProgress(none);
    EXPECT_EQ(circle._fill->FillAmount(), 0.0f);
    none->SetValue(3.0, true);
    EXPECT_EQ(circle._fill->FillAmount(), 1.0f);
}

TEST_F(ProgressItemUITest, ACountRedrawsInTheNewLanguageUntilDestroyed) {
    game::TextProgressUI& count = Label();
    count.SetProgress(At(2000.0, 3000000.0));
    EXPECT_EQ(count.Label(), "2.00K / 3.00M");
    // The numbers stay the same and only their suffixes change, so this redraw can come only from
    // the language event.
    game::Localization::ApplyLanguage(game::Language::Ru);
    EXPECT_EQ(count.Label(), "2.00 тыс. / 3.00 млн");
    // Destroy ends the listening but leaves the component readable, so the old Russian text can
    // still be compared after the switch back to English.
    count.Destroy();
    game::Localization::ApplyLanguage(game::Language::En);
    EXPECT_EQ(count.Label(), "2.00 тыс. / 3.00 млн") << "destroyed: the language change passes it by";
}

TEST_F(ProgressItemUITest, ATargetThatIsAParameterRedrawsOnItsLevel) {
    game::SliderProgressUI& bar = Slider();
    auto cap = std::make_shared<game::GameParam>(GameParamType::ParamLevelCap, 10.0);
    // The target here is a parameter, not a fixed number, so it can move while the current value
    // stays at 5.
    auto progress =
        std::make_shared<GameProgress>(GameParamType::ParamLevelCap, game::BigNumber::Make(5.0), cap, false);
    bar.SetProgress(progress);
    EXPECT_EQ(bar._text->GetText(), "50%");
    // Raising the target from 10 to 20 turns 5 / 10 into 5 / 20, which is 25%.
    cap->Init(20.0);  // no value event: only the level change redraws
    cap->IncLevel();
    EXPECT_EQ(bar._text->GetText(), "25%");
    bar.Destroy();
    // A bar still listening would now read 5 / 40, that is 12%, so an unchanged 25% shows that it
    // has let go.
    cap->Init(40.0);
    cap->IncLevel();
    EXPECT_EQ(bar._text->GetText(), "25%");
    EXPECT_TRUE(cap->LevelChanged.Empty());
}

TEST_F(ProgressItemUITest, DestroyRebindingAndANullProgressControlWhatRedraws) {
    // Taken before any widget exists and compared at the end, because other listeners may already
    // be on this global event.
    const std::size_t languageListeners = game::Localization::LanguageChangedEvent().Count();
    using Make = std::function<ProgressItemUI&()>;
    // The return type is spelled out because a lambda would otherwise deduce a value type and try
    // to copy the widget. It also gives the four kinds one common signature.
    const std::pair<const char*, Make> kinds[] = {
        {"slider", [this]() -> ProgressItemUI& { return Slider(); }},
        {"circle", [this]() -> ProgressItemUI& { return Circle(); }},
        {"fill", [this]() -> ProgressItemUI& { return Fill(); }},
        {"text", [this]() -> ProgressItemUI& { return Label(); }},
    };
    for (const auto& [kind, make] : kinds) {
        ProgressItemUI& widget = make();
        auto first = At(1.0, 4.0);
        widget.SetProgress(first);
        const std::string atFirst = Shows(widget);

        // Empties the log so that the error found below can only come from the null binding in
        // this round.
        log.Clear();
        widget.SetProgress(nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot set null progress")) << kind;
        EXPECT_EQ(widget.BoundProgress(), first) << kind << ": the binding stays";
        // Moves from 1 / 4 to 2 / 4, a step that all four kinds show differently.
        first->Change(1.0);
        const std::string atSecondStep = Shows(widget);
        EXPECT_NE(atSecondStep, atFirst) << kind << ": still redraws";

        auto second = At(3.0, 4.0);
        widget.SetProgress(second);
        const std::string atSecond = Shows(widget);
        first->Change(1.0);
        EXPECT_EQ(Shows(widget), atSecond) << kind << ": rebinding let go of the first";
        EXPECT_TRUE(first->UpdatedEvent.Empty()) << kind;

        widget.Destroy();
        EXPECT_FALSE(widget.Subscribed()) << kind;
        // The progress is now 4 / 4 while the widget must still show 3 / 4. Binding it again below
        // then has a visible difference to draw.
        second->Change(1.0);
        EXPECT_EQ(Shows(widget), atSecond) << kind << ": no redraw after Destroy";
        EXPECT_TRUE(second->UpdatedEvent.Empty()) << kind;

        widget.SetProgress(second);
        EXPECT_NE(Shows(widget), atSecond) << kind << ": binding again redraws";
        // Here the object goes away without a call to Destroy first, and the subscription must end
        // with it, or the next change would call into a dead widget. From here on the widget
        // reference is invalid, so only the progress is examined.
        engine.GetScene().DestroyImmediate(widget.GameObject());
        EXPECT_TRUE(second->UpdatedEvent.Empty()) << kind << ": a destroyed widget is let go at once";
    }
    EXPECT_EQ(game::Localization::LanguageChangedEvent().Count(), languageListeners) << "the counts let go too";
}

}  // namespace
}  // namespace widget_test
