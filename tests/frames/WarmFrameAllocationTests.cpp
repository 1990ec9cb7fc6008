// A warm frame allocates nothing: once the pools hold what a street needs, a frame of the crowded street makes
// no heap allocation. The autosave's frames are counted apart (a save builds its text on the heap). Run under
// the benchmarks' allocation counter, which replaces the global allocation functions of this executable.
#include <gtest/gtest.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "CrowdedStreet.h"
#include "engine/tween/Tweener.h"
#include "game/core/Context.h"
#include "game/state/GameSave.h"

namespace {

using street_bench::CrowdedStreet;

struct FrameAllocations {
    std::int64_t inPlainFrames = 0;
    int plainFrames = 0;
    int savingFrames = 0;
};

// Plays `frames` frames under the counter, keeping apart the frames in which the game wrote its save.
FrameAllocations PlayCounted(CrowdedStreet& street, int frames) {
    FrameAllocations out;
    for (int i = 0; i < frames; ++i) {
        std::int64_t savesBefore = 0;
        {
            game::ContextScope scope(street.Session().GetContext());
            savesBefore = game::GameSave::SaveCount();
        }
        const std::int64_t before = bench_alloc::Count();
        bench_alloc::SetCounting(true);
        street.Frame();
        bench_alloc::SetCounting(false);
        const std::int64_t made = bench_alloc::Count() - before;
        game::ContextScope scope(street.Session().GetContext());
        if (game::GameSave::SaveCount() != savesBefore) {
            ++out.savingFrames;
        } else {
            out.inPlainFrames += made;
            ++out.plainFrames;
        }
    }
    return out;
}

// A bullet's trip back to the pool is a delayed call; every stopped bullet makes one.
TEST(WarmFrameAllocationTests, DelayedCallOnWarmSlotsAllocatesNothing) {
    engine::Tweener tweens;
    int calls = 0;
    int* counter = &calls;
    auto cycle = [&tweens, counter] {
        tweens.DelayedCall(0.25f, [counter] { ++*counter; });
        for (int frame = 0; frame < 20; ++frame)
            tweens.ManualStep(1.0f / 60.0f, 1.0f / 60.0f);
    };
    cycle();  // the first call makes the slot and the step lists
    bench_alloc::SetCounting(true);
    const std::int64_t before = bench_alloc::Count();
    cycle();
    const std::int64_t made = bench_alloc::Count() - before;
    bench_alloc::SetCounting(false);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(calls, 2);
}

// The crowded street with nothing born and nothing dying: the crowd, the horde and the boss only move, the
// interface follows. (The firing street still allocates in its births, deaths and interface tweens; the
// benchmark's `allocs_per_frame` counts them.)
TEST(WarmFrameAllocationTests, IdleCrowdedStreetFramesAllocateNothingOnceWarm) {
    CrowdedStreet street(false);
    for (int i = 0; i < CrowdedStreet::WARM_UP_FRAMES; ++i)
        street.Frame();
    const FrameAllocations counted = PlayCounted(street, CrowdedStreet::EPISODE_FRAMES - CrowdedStreet::WARM_UP_FRAMES);
    EXPECT_EQ(counted.inPlainFrames, 0) << "over " << counted.plainFrames << " frames";
    // The autosave comes round every few seconds: the count above is of the frames between its writes.
    EXPECT_GE(counted.plainFrames, 250);
}

}  // namespace
