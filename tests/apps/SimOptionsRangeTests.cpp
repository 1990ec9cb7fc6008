#include <gtest/gtest.h>

#include "undead-avenue-cli/SimOptions.h"

namespace {

using cli::ParseSimOptions;

// A run length in seconds whose frame count does not fit was accepted and gave a negative frame limit:
// the run then played no frame, and the autoplay's "needs a limit" check passed on it.
TEST(SimOptionsRange, ARunTooLongToCountInFramesIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--seconds", "1.1e125"}, "--seconds takes at most 1000000000 seconds, not '1.1e125'"},
        {{"--autoplay", "--seconds", "1e300"}, "--seconds takes at most 1000000000 seconds, not '1e300'"},
        {{"--seconds", "1000000000.5", "--fps", "1"}, "--seconds takes at most 1000000000 seconds, not '1000000000.5'"},
    };
    for (const Case& c : cases) {
        auto result = ParseSimOptions(c.args);
        EXPECT_FALSE(result.options) << c.error;
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(SimOptionsRange, TheLongestRunCountsItsFramesAtTheHighestRate) {
    auto result = ParseSimOptions({"--seconds", "1000000000", "--fps", "1000", "--autoplay"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->FrameLimit(), 1000000000000);
}

}  // namespace
