// The player's sessions and play time: the session count, the first and last session dates, the total play
// time and the play-time reports on the event bus.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"

namespace game {

class GameParam;

class Sessions {
public:
    /// The game-wide session count and total play time, created by the game model among its numbers.
    void Bind(std::shared_ptr<GameParam> sessionCount, std::shared_ptr<GameParam> totalPlayTime);

    /// Counts a session started `now`; returns the seconds left until the next daily set, which starts
    /// `dailyCooldown` seconds after midnight. After the first hour of play, reports the day of play.
    float StartSession(const engine::DateTime& now, double dailyCooldown);
    /// Adds play time; each new minute of the first hour is reported.
    void AddPlayTime(float deltaTime);

    double TotalPlayTime() const;
    std::int32_t SessionCount() const;
    std::int32_t Last24SessionDay() const { return _last24SessionDay; }

    /// The dates and the highest day reported, from a save read back.
    void CopyFrom(const Sessions& source);
    /// The dates to and from their saved text form.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    /// The saved members, in their saved order.
    template <class V>
    void Visit(V& v) {
        v("_last24SessionDay", _last24SessionDay);
        v("_firstSessionStartStr", _firstSessionStartStr);
        v("_lastSessionStr", _lastSessionStr);
    }

private:
    std::shared_ptr<GameParam> _sessionN, _totalPlayTime;
    std::int32_t _last24SessionDay = 0;
    std::string _firstSessionStartStr;
    std::string _lastSessionStr;
    engine::DateTime _firstSessionStart;
    engine::DateTime _lastSession;
};

}  // namespace game
