// A tween made and played to its end again and again (a kill popup's rise, a coin bubble's flight) allocates
// nothing once warm when its callables fit their functions' own storage: the driver and the shared blocks of
// its link and callbacks are recycled from one tween to the next. Run under the benchmarks' allocation counter.
#include <gtest/gtest.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweener.h"

namespace {

struct Watched {
    float value = 0.0f;
    engine::Vector3 place;
    bool alive = true;
    int starts = 0;
    int updates = 0;
    int completions = 0;
};

// One popup's worth of tweens: a value tween with a link and its three callbacks, and a jump, played out.
void PlayOnce(engine::Tweener& tweens, Watched* watched) {
    tweens.FromTo<float>([watched](float v) { watched->value = v; }, 0.0f, 1.0f, 0.2f)
        .SetLink([watched] { return watched->alive; })
        .OnStart([watched] { ++watched->starts; })
        .OnUpdate([watched] { ++watched->updates; })
        .OnComplete([watched] { ++watched->completions; });
    tweens.Jump([watched] { return watched->place; }, [watched](engine::Vector3 v) { watched->place = v; },
                {0.0f, 0.0f, 2.0f}, 1.0f, 1, 0.2f);
    for (int frame = 0; frame < 20; ++frame)
        tweens.ManualStep(1.0f / 60.0f, 1.0f / 60.0f);
}

TEST(TweenAllocationTests, TweensPlayedOutOnWarmSlotsAllocateNothing) {
    engine::Tweener tweens;
    Watched watched;
    PlayOnce(tweens, &watched);  // the first play makes the slots, the step lists and the recycled blocks
    bench_alloc::SetCounting(true);
    const std::int64_t before = bench_alloc::Count();
    for (int play = 0; play < 5; ++play)
        PlayOnce(tweens, &watched);
    const std::int64_t made = bench_alloc::Count() - before;
    bench_alloc::SetCounting(false);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(watched.completions, 6);
    EXPECT_EQ(watched.starts, 6);
    EXPECT_FLOAT_EQ(watched.value, 1.0f);
    EXPECT_FLOAT_EQ(watched.place.z, 2.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
