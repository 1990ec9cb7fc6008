/*
 * Feeds engine::OneShotLimiter clip names with clock times chosen by the tests, so nothing waits
 * on a real clock. SetLimit gives one name a shortest interval, and TryStart both answers whether
 * a start is allowed now and remembers the starts it allows.
 */
#include "engine/audio/OneShotLimiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace one_shot_limiter_test {

constexpr double TAP_INTERVAL = 0.08;

TEST(OneShotLimiter, ATapStartsAtMostOncePer80Milliseconds) {
    struct Ask {
        double seconds;
        bool starts;
    };
    // Refused asks do not restart the wait: 0.080 passes although 0.079 was just refused. The
    // start at 0.150 becomes the new reference, so 0.2299 is too early by 0.0001 s and 0.2301 is
    // late enough.
    const std::vector<Ask> asks = {
        {0.000, true},   {0.050, false}, {0.079, false}, {0.080, true},  // exactly the interval later
        {0.100, false},  {0.200, true},  {0.150, true},                  // the clock went back: counts from there
        {0.2299, false}, {0.2301, true},
    };
    engine::OneShotLimiter limiter;
    limiter.SetLimit("Tap", TAP_INTERVAL);
    for (const Ask& ask : asks)
        EXPECT_EQ(limiter.TryStart("Tap", ask.seconds), ask.starts) << "at " << ask.seconds << " s";
}

TEST(OneShotLimiter, AFingerHeldForASecondAtSixtyFramesTapsTwelveTimes) {
    engine::OneShotLimiter limiter;
    limiter.SetLimit("Tap", TAP_INTERVAL);
    // The real time as the frame clock sums it: float deltas of 1/60 s.
    const float delta = 1.0f / 60.0f;
    double now = 0.0;
    std::vector<int> startFrames;
    for (int frame = 0; frame < 60; ++frame) {
        if (limiter.TryStart("Tap", now)) startFrames.push_back(frame);
        // Four frames add up to about 0.067 s and five to 0.083 s, so each fifth frame is the
        // first past the interval.
        now += static_cast<double>(delta);
    }
    EXPECT_EQ(startFrames, (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}));
}

TEST(OneShotLimiter, OtherClipsAreNotLimitedAndALimitCanBeLifted) {
    engine::OneShotLimiter limiter;
    limiter.SetLimit("Tap", TAP_INTERVAL);
    EXPECT_TRUE(limiter.TryStart("Tap", 1.0));
    EXPECT_TRUE(limiter.TryStart("ButtonClick", 1.0));
    EXPECT_TRUE(limiter.TryStart("ButtonClick", 1.0));
    EXPECT_FALSE(limiter.TryStart("Tap", 1.01));
    // An interval of zero lifts the limit, even for two starts at the same time.
    limiter.SetLimit("Tap", 0.0);
    EXPECT_TRUE(limiter.TryStart("Tap", 1.02));
    EXPECT_TRUE(limiter.TryStart("Tap", 1.02));
}

}  // namespace one_shot_limiter_test
