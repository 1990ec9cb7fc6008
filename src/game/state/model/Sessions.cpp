// Sessions and play time.
#include "game/state/model/Sessions.h"

#include <cmath>

#include "game/core/AppEventsProvider.h"
#include "game/numbers/GameParam.h"

namespace game {

namespace sessions_detail {

// Time of day in seconds: 01:30:15 gives 3600 + 1800 + 15 = 5415.
double SecondsSinceMidnight(const engine::DateTime& now) {
    return now.hour * 3600.0 + now.minute * 60.0 + now.second;
}

// Whole seconds of a play-time total; the total only grows, so truncation matches the minute counter.
std::int64_t WholeSeconds(double seconds) {
    return seconds > 0.0 ? static_cast<std::int64_t>(seconds) : 0;
}

std::int32_t ClampedInt(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(value);
}

}  // namespace sessions_detail

// Has to run before the other methods that count or read play time, since they dereference both
// pointers without a null check.
void Sessions::Bind(std::shared_ptr<GameParam> sessionCount, std::shared_ptr<GameParam> totalPlayTime) {
    _sessionN = std::move(sessionCount);
    _totalPlayTime = std::move(totalPlayTime);
}

float Sessions::StartSession(const engine::DateTime& now, double dailyCooldown) {
    namespace d = sessions_detail;
    // Tested before the count goes up, so only the very first session sets the start date from
    // which days of play are measured.
    if (_sessionN->IntValue() == 0) _firstSessionStart = now;
    _sessionN->Change(1.0);
    _lastSession = now;
    // With a cooldown of 36000 (10:00), a start at 09:00 gives 3600 seconds left and a start at
    // 11:00 gives -3600, so callers must expect a negative result once the set time has passed.
    const auto secondsLeft = static_cast<float>(dailyCooldown - d::SecondsSinceMidnight(now));
    // Leaves before the day report only; the session is already counted and dated by now.
    if (_totalPlayTime->Value() < 3600.0) return secondsLeft;
    // Days are full 24-hour spans from the first session, not calendar dates: 60 hours is 2.5 and
    // counts as day 2. A clock set back before the first session gives a negative span, taken as
    // day 0.
    const double days = engine::DateTime::SecondsBetween(_firstSessionStart, now) / 86400.0;
    const std::int32_t day = days > 0.0 ? d::ClampedInt(std::trunc(days)) : 0;
    // Sent again on each session of the same day; the dashboards count it that way.
    if (day >= _last24SessionDay) {
        _last24SessionDay = day;
        const auto playMinutes = static_cast<int>(d::WholeSeconds(_totalPlayTime->Value()) / 60);
        AppEventsProvider::TriggerEvent(GameEvents::Timer, {day, playMinutes, _sessionN->IntValue()});
    }
    return secondsLeft;
}

void Sessions::AddPlayTime(float deltaTime) {
    const std::int64_t before = sessions_detail::WholeSeconds(_totalPlayTime->Value());
    _totalPlayTime->Change(static_cast<double>(deltaTime));
    const std::int64_t after = sessions_detail::WholeSeconds(_totalPlayTime->Value());
    // Reports when the whole-minute number changes, as from 59.9 to 60.1 seconds (minute 0 to 1).
    // The limit is 3660 rather than 3600 so that minute 60 is still reported. A step across
    // several minutes sends one report, with the latest minute.
    if (after < 3660 && before / 60 != after / 60)
        AppEventsProvider::TriggerEvent(GameEvents::Timer, {static_cast<int>(after / 60), _sessionN->IntValue()});
}

double Sessions::TotalPlayTime() const {
    return _totalPlayTime->Value();
}

std::int32_t Sessions::SessionCount() const {
    return _sessionN->IntValue();
}

void Sessions::CopyFrom(const Sessions& source) {
    // The text forms are not copied, because `OnBeforeSerialize` writes them anew from the dates.
    _firstSessionStart = source._firstSessionStart;
    _lastSession = source._lastSession;
    // The highest day already reported survives the restart, so a day is not reported again as new.
    _last24SessionDay = source._last24SessionDay;
}

void Sessions::OnBeforeSerialize() {
    _firstSessionStartStr = _firstSessionStart.ToIso();
    _lastSessionStr = _lastSession.ToIso();
}

void Sessions::OnAfterDeserialize() {
    // Text that does not parse leaves the date as it was.
    if (auto first = engine::DateTime::ParseIso(_firstSessionStartStr)) _firstSessionStart = *first;
    if (auto last = engine::DateTime::ParseIso(_lastSessionStr)) _lastSession = *last;
}

}  // namespace game
