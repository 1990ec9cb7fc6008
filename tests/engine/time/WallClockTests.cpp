/*
 * Checks that setting a clock to a date that does not exist logs one error and leaves the earlier
 * moment in place.
 */
#include "engine/time/WallClock.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace wall_clock_tests {

using engine::DateTime;

TEST(WallClock, AnImpossibleDateIsRefusedWithAnErrorAndTheLastMomentKept) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    engine::WallClock clock;
    clock.Set(DateTime{2024, 2, 29, 12, 0, 1.5});
    clock.Set(DateTime{2023, 2, 29, 12, 0, 0.0});
    EXPECT_EQ(clock.Now().ToIso(), "2024-02-29T12:00:01");
    // ToIso cuts 1.5 down to 01, so the kept fraction needs its own check.
    EXPECT_EQ(clock.Now().second, 1.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace wall_clock_tests
