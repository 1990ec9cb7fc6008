#include "backends/web/AnimationFramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace animation_frame_pacer_test {

TEST(AnimationFramePacer, RunsTheGameAtItsTargetRateWhateverTheDisplayRefreshes) {
    struct Case {
        const char* name;
        double display;  // animation frames a second
        int target;
        int framesInASecond;
    };
    const std::vector<Case> cases = {
        {"60 Hz at 60", 60.0, 60, 60},
        {"120 Hz at 60", 120.0, 60, 60},
        {"90 Hz at 60: two frames in three", 90.0, 60, 60},
        {"144 Hz at 60", 144.0, 60, 60},
        {"60 Hz at 30", 60.0, 30, 30},
        {"a display a little slow for the target", 58.0, 60, 58},
        {"no target asks for the default", 60.0, 0, 60},
    };
    for (const Case& c : cases) {
        web::AnimationFramePacer pacer;
        int ran = 0;
        // One second of animation frames after the first.
        for (int i = 1; i <= static_cast<int>(c.display); ++i) {
            if (i == 1) pacer.Tick(0.0, c.target);
            if (pacer.Tick(i / c.display, c.target)) ++ran;
        }
        EXPECT_EQ(ran, c.framesInASecond) << c.name;
    }
}

TEST(AnimationFramePacer, DeltasAreTheTimeSinceTheLastGameFrameClampedAfterAStall) {
    web::AnimationFramePacer pacer(0.25);
    EXPECT_DOUBLE_EQ(*pacer.Tick(10.0, 60), 1.0 / 60.0);  // the first frame: one period
    EXPECT_FALSE(pacer.Tick(10.005, 60).has_value());     // too early: skipped, and not counted as run
    EXPECT_NEAR(*pacer.Tick(10.02, 60), 0.02, 1e-9);
    EXPECT_DOUBLE_EQ(*pacer.Tick(70.0, 60), 0.25);  // back after a minute: one clamped step
    pacer.Restart(100.0);
    EXPECT_NEAR(*pacer.Tick(100.017, 60), 0.017, 1e-9);
}

}  // namespace animation_frame_pacer_test
