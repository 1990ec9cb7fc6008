#include "game/state/AwayTime.h"

#include <algorithm>
#include <cmath>

#include "game/core/Context.h"
#include "game/state/GameSave.h"

namespace game {

namespace away_time_detail {

/// A snapshot time standing in for the save's, per game context.
struct SnapshotStandIn {
    bool active = false;
    std::optional<engine::DateTime> time;
};

SnapshotStandIn* StandIn() {
    Context* context = Context::TryCurrent();
    return context != nullptr ? &context->Get<SnapshotStandIn>() : nullptr;
}

}  // namespace away_time_detail

std::optional<double> AwayTime::Measure(const engine::DateTime& saved, const engine::DateTime& now, double capSeconds) {
    const double span = engine::DateTime::SecondsBetween(saved, now);
    const double cap = std::isfinite(capSeconds) ? std::max(capSeconds, 0.0) : 0.0;
    if (std::isnan(span)) return std::nullopt;
    const double counted = std::min(span, cap);
    // Checked after the cap, as the count always was: a clock set back before the save gives no time.
    if (counted < 0.0) return std::nullopt;
    return counted;
}

std::optional<engine::DateTime> AwayTime::LoadedSnapshotTime() {
    if (const away_time_detail::SnapshotStandIn* standIn = away_time_detail::StandIn();
        standIn != nullptr && standIn->active)
        return standIn->time;
    if (!GameSave::HasLoadedSnapshot()) return std::nullopt;
    return GameSave::LoadedSaveTime();
}

void AwayTime::SetSnapshotTimeForTests(std::optional<engine::DateTime> time) {
    if (away_time_detail::SnapshotStandIn* standIn = away_time_detail::StandIn()) {
        standIn->active = true;
        standIn->time = time;
    }
}

void AwayTime::ResetSnapshotTimeForTests() {
    if (away_time_detail::SnapshotStandIn* standIn = away_time_detail::StandIn()) *standIn = {};
}

}  // namespace game
