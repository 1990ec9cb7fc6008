// A currency counter rolls up to a new amount: it passes through amounts in between and lands exactly on
// the new one; money spent shows at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/WidgetTemplates.h"
#include "game/numbers/GameParam.h"
#include "game/ui/screens/TextParamUI.h"
#include "game/ui/screens/WidgetFixture.h"

namespace widget_test {
namespace {

using game::GameParam;
using game::GameParamType;
using game::TextParamUI;

class CounterRollTest : public ::testing::Test, public WidgetFixture {
protected:
    TextParamUI& MakeCounter(float rollSeconds) {
        engine::UiBuilder ui = Builder();
        TextParamUI& label = content::BuildTextParamUI(ui, *panel, "Value", {});
        label._rollSeconds = rollSeconds;
        return label;
    }
    /// The amounts the counter shows, frame by frame, for `frames` frames.
    std::vector<double> Watch(const TextParamUI& label, int frames) {
        std::vector<double> shown;
        for (int i = 0; i < frames; ++i) {
            Steps(1);
            shown.push_back(label.ShownValue());
        }
        return shown;
    }
};

TEST_F(CounterRollTest, ARiseRollsThroughAmountsInBetweenAndEndsExactlyOnTheNewAmount) {
    struct Case {
        const char* name;
        double from;
        double to;
        const char* text;  // what the counter reads when the roll is over
    };
    // Amounts whose sum from + (to - from) is not exactly `to` in doubles land on `to` all the same.
    const Case cases[] = {
        {"a kill's pay", 10.0, 1010.0, "<sprite name=Soft> 1.01K"},
        {"from nothing", 0.0, 7.0, "<sprite name=Soft> 7"},
        {"an uneven amount", 0.1, 0.7, "<sprite name=Soft> 0.7"},
        {"a large amount", 3.0e9, 7123456789.0, "<sprite name=Soft> 7.12e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextParamUI& counter = MakeCounter(0.4f);
        auto soft = std::make_shared<GameParam>(GameParamType::Soft, c.from);
        counter.SetParam(soft);
        EXPECT_EQ(counter.ShownValue(), c.from) << "binding shows the amount at once";
        soft->SetValue(c.to);
        EXPECT_TRUE(counter.Rolling());
        const std::vector<double> shown = Watch(counter, 30);
        int between = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] > c.from && shown[i] < c.to) ++between;
            if (i > 0) {
                EXPECT_GE(shown[i], shown[i - 1]) << "the roll never goes back";
            }
        }
        EXPECT_GE(between, 5) << "the counter passed through amounts in between";
        EXPECT_EQ(shown.back(), c.to) << "the roll ends exactly on the new amount";
        EXPECT_FALSE(counter.Rolling());
        EXPECT_EQ(counter.Label(), c.text);
    }
}

TEST_F(CounterRollTest, MoneySpentAndLabelsWithoutARollShowAtOnce) {
    TextParamUI& counter = MakeCounter(0.4f);
    auto soft = std::make_shared<GameParam>(GameParamType::Soft, 500.0);
    counter.SetParam(soft);
    soft->SetValue(120.0);
    EXPECT_FALSE(counter.Rolling()) << "a fall shows at once";
    EXPECT_EQ(counter.Label(), "<sprite name=Soft> 120");

    // A fall in the middle of a roll stops it where the money is now.
    soft->SetValue(1000.0);
    Steps(5);
    ASSERT_TRUE(counter.Rolling());
    soft->SetValue(50.0);
    EXPECT_FALSE(counter.Rolling());
    EXPECT_EQ(counter.Label(), "<sprite name=Soft> 50");
    Steps(30);
    EXPECT_EQ(counter.Label(), "<sprite name=Soft> 50") << "the stopped roll never comes back";

    // A second rise during a roll rolls on from where the counter stands to the newer amount.
    soft->SetValue(100.0);
    Steps(10);
    const double midway = counter.ShownValue();
    ASSERT_GT(midway, 50.0);
    ASSERT_LT(midway, 100.0);
    soft->SetValue(200.0);
    Steps(1);
    EXPECT_GE(counter.ShownValue(), midway);
    Steps(30);
    EXPECT_EQ(counter.ShownValue(), 200.0);

    TextParamUI& price = MakeCounter(0.0f);
    auto cost = std::make_shared<GameParam>(GameParamType::PowerPrice, 10.0);
    price.SetParam(cost);
    cost->SetValue(99.0);
    EXPECT_FALSE(price.Rolling());
    EXPECT_EQ(price.Label(), "99 <sprite name=Soft>") << "a label without a roll time jumps";
}

}  // namespace
}  // namespace widget_test
