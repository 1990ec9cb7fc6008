/*
 * Checks how the query part of a page address becomes typed settings. ParseWebOptions returns the
 * options together with a list of problem texts, so one bad setting does not cost the others. The
 * first test reads a full query, and the second mixes bad settings with good ones and then tries
 * an empty query.
 */
#include "undead-avenue-web/WebOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace web_options_test {

using webapp::ParseWebOptions;

TEST(WebOptions, ThePageAddressSetsTheTestSettings) {
    // Escapes and plus signs are decoded before the values are read: "wait+6%0Apress%20540%201300"
    // becomes two script lines, with both "+" and "%20" turned into spaces.
    const webapp::WebOptionsResult result = ParseWebOptions(
        "?seed=7&now=2025-01-01T12%3A00%3A00&step=1&burst=10&frames=567&crowd=300&script=wait+6%0Apress%20540%201300");
    EXPECT_TRUE(result.problems.empty());
    const webapp::WebOptions& o = result.options;
    EXPECT_EQ(o.seed, 7u);
    ASSERT_TRUE(o.now.has_value());
    EXPECT_EQ(o.now->ToIso(), "2025-01-01T12:00:00");
    EXPECT_TRUE(o.steppedFrames);
    EXPECT_EQ(o.framesPerAnimationFrame, 10);
    EXPECT_EQ(o.frameLimit, 567);
    EXPECT_EQ(o.crowd, 300);
    EXPECT_EQ(o.scriptText, "wait 6\npress 540 1300");
}

TEST(WebOptions, ABadSettingIsReportedAndLeftOutWhileTheRestApplies) {
    struct Case {
        const char* query;
        const char* problem;
    };
    // A problem repeats the setting as it was written, then names what is accepted. The burst
    // values 0 and 101 sit just outside the range from 1 to 100.
    const std::vector<Case> cases = {
        {"seed=-1", "?seed=-1: the seed is a whole number from 0"},
        {"seed=12abc", "?seed=12abc: the seed is a whole number from 0"},
        {"now=yesterday", "?now=yesterday: the clock is a local time YYYY-MM-DDTHH:MM:SS"},
        {"step=2", "?step=2: step is 0 or 1"},
        {"burst=0", "?burst=0: burst is a whole number from 1 to 100"},
        {"burst=101", "?burst=101: burst is a whole number from 1 to 100"},
        {"frames=0", "?frames=0: frames is a whole number from 1"},
        {"crowd=5000", "?crowd=5000: crowd is a whole number from 0 to 1000"},
        {"volume=11", "?volume=11: not a setting of the game"},
        // A broken escape is kept as it stands.
        {"seed=%zz", "?seed=%zz: the seed is a whole number from 0"},
    };
    for (const Case& c : cases) {
        // The tail adds a good seed, an empty piece between two ampersands, which must cause no
        // problem, and a bare "step", which counts as switched on.
        const webapp::WebOptionsResult result = ParseWebOptions(std::string(c.query) + "&seed=3&&step");
        ASSERT_EQ(result.problems.size(), 1u) << c.query;
        EXPECT_EQ(result.problems[0], c.problem) << c.query;
        EXPECT_EQ(result.options.seed, 3u) << c.query << ": the good settings still apply";
        EXPECT_TRUE(result.options.steppedFrames) << c.query;
    }
    // Nothing asked, nothing set: a player's page.
    const webapp::WebOptionsResult none = ParseWebOptions("");
    EXPECT_TRUE(none.problems.empty());
    // Unset settings stay empty, so a missing seed differs from seed 0.
    EXPECT_FALSE(none.options.seed.has_value());
    EXPECT_FALSE(none.options.now.has_value());
    EXPECT_FALSE(none.options.steppedFrames);
    EXPECT_FALSE(none.options.frameLimit.has_value());
    EXPECT_FALSE(none.options.scriptText.has_value());
}

}  // namespace web_options_test
