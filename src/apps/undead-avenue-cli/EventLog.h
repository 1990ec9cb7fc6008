#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/JsonValue.h"
#include "game/core/AppEventsProvider.h"
#include "game/core/GameEvents.h"

namespace game {
class GameSession;
struct ShownPopup;
}  // namespace game

namespace cli {

/// The runner's `--events FILE`: one JSON line for every event the game raises on its bus, in the order
/// raised, `{"frame": N, "event": NAME, "args": [...]}`; with `--popups` also one for every value popup,
/// combo counter and message put on screen, `{"frame": N, "popup": KIND, "text": TEXT, "x": X, "y": Y}`.
///
/// Owned by the run next to its session and declared after it, so that it stops watching (in the session's
/// context) before the session ends. It watches through the bus's tap and the popup layers' watch, which
/// leave the game's own listeners as they are.
class EventLog {
public:
    /// The frame an event belongs to: the one being run, or the last one run between frames.
    using FrameClock = std::function<std::int64_t()>;

    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    /// Opens (replacing) the file; false when it cannot be written.
    bool Open(const std::string& file);
    /// Starts watching the session's bus, and its popups when asked.
    void Watch(game::GameSession& session, bool popups, FrameClock frame);
    /// Writes what is buffered; false when any line could not be written.
    bool Finish();

    /// A bus event's argument as JSON: a number, a text, or a member as {"name", "value"}.
    static engine::JsonValue ArgumentJson(const game::BusValue& value);

private:
    void Write(const engine::JsonValue& line);
    void OnEvent(game::GameEvents action, const std::vector<game::BusValue>& list);
    void OnPopup(const game::ShownPopup& popup);

    std::ofstream _out;
    game::GameSession* _session = nullptr;
    FrameClock _frame;
    engine::Event<const game::ShownPopup&>::Subscription _popups;
};

}  // namespace cli
