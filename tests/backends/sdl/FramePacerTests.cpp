#include "backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace frame_pacer_test {

TEST(FramePacer, FramesKeepToTheTargetGridAndALongStallRestartsIt) {
    struct Frame {
        const char* what;
        double finishedAt;  // when the frame's work was done
        int targetFrameRate;
        double wait;
    };
    // At 50 frames a second the grid is 0.02 s.
    const std::vector<Frame> frames = {
        {"a quick frame waits for the grid", 0.005, 50, 0.015},
        {"a slower one waits less", 0.035, 50, 0.005},
        {"a frame slightly late does not wait and the grid holds", 0.065, 50, 0.0},
        {"so the next catches up", 0.070, 50, 0.010},
        {"a stall of several frames", 0.300, 50, 0.0},
        {"restarts the grid instead of rushing", 0.305, 50, 0.015},
        {"no target rate paces at 60", 0.310, 0, 0.32 + 1.0 / 60.0 - 0.310},
        {"a new rate takes effect at once", 0.350, 25, 0.32 + 1.0 / 60.0 + 0.04 - 0.350},
    };
    sdl::FramePacer pacer;
    pacer.Start(0.0);
    for (const Frame& f : frames)
        EXPECT_NEAR(pacer.SecondsToWait(f.finishedAt, f.targetFrameRate), f.wait, 1e-9) << f.what;
}

TEST(FramePacer, TheDeltaIsTheRealTimeBetweenFrameStartsClampedAfterAStall) {
    struct Start {
        double at;
        double delta;
    };
    const std::vector<Start> starts = {
        {1.0 / 60.0, 1.0 / 60.0},
        {0.05, 0.05 - 1.0 / 60.0},
        {0.05, 0.0},        // two starts at one instant
        {2.05, 1.0 / 3.0},  // the window was dragged for two seconds
        {2.06, 0.01},
        {2.00, 0.0},  // a clock that steps back gives no negative time
    };
    sdl::FramePacer pacer(1.0 / 3.0);
    pacer.Start(0.0);
    for (const Start& s : starts)
        EXPECT_NEAR(pacer.NextFrame(s.at), s.delta, 1e-12) << "at " << s.at;
}

}  // namespace frame_pacer_test
