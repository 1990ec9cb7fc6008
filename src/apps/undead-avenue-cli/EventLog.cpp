/*
 * Records a session's game events, and on request its shown popups, as one JSON object per line.
 * `Open` prepares the file, `Watch` hooks the callbacks into the session's context, and `Finish`
 * tells whether the output succeeded. Both kinds of line take their frame number from the clock
 * handed to `Watch`.
 */
#include "EventLog.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "game/app/GameSession.h"
#include "game/core/EnumTools.h"
#include "game/ui/screens/PopupWatch.h"

namespace cli {

// The callbacks hold `this`, so they must be detached before the log goes away. A watched session
// therefore has to outlive the log; without a `Watch` there is nothing to undo.
EventLog::~EventLog() {
    if (_session == nullptr) return;
    game::ContextScope scope(_session->GetContext());
    game::AppEventsProvider::SetTap({});
    _popups = {};
}

bool EventLog::Open(const std::string& file) {
    _out.open(file, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(_out);
}

void EventLog::Watch(game::GameSession& session, bool popups, FrameClock frame) {
    _session = &session;
    _frame = std::move(frame);
    // The tap and the subscription are made with the session's context current, as the destructor
    // does when it removes them.
    game::ContextScope scope(session.GetContext());
    game::AppEventsProvider::SetTap(
        [this](game::GameEvents action, const std::vector<game::BusValue>& list) { OnEvent(action, list); });
    if (popups) {
        _popups = engine::Event<const game::ShownPopup&>::Subscription(
            game::PopupWatch::ShownEvent(), [this](const game::ShownPopup& popup) { OnPopup(popup); });
    }
}

bool EventLog::Finish() {
    // Flushing brings out errors of buffered writes, and earlier failures still show in the
    // stream's state.
    _out.flush();
    return static_cast<bool>(_out);
}

engine::JsonValue EventLog::ArgumentJson(const game::BusValue& value) {
    return std::visit(
        [](const auto& v) -> engine::JsonValue {
            using T = std::decay_t<decltype(v)>;
            // Enum values keep both name and number; other alternatives convert directly to JSON.
            if constexpr (std::is_same_v<T, game::BusEnum>) {
                engine::JsonValue member = engine::JsonValue::MakeObject();
                member.Set("name", v.Name);
                member.Set("value", v.Value);
                return member;
            } else {
                return engine::JsonValue(v);
            }
        },
        value);
}

void EventLog::Write(const engine::JsonValue& line) {
    _out << line.Dump() << '\n';
}

void EventLog::OnEvent(game::GameEvents action, const std::vector<game::BusValue>& list) {
    engine::JsonValue args = engine::JsonValue::MakeArray();
    for (const game::BusValue& value : list)
        args.Push(ArgumentJson(value));
    engine::JsonValue line = engine::JsonValue::MakeObject();
    line.Set("frame", _frame());
    line.Set("event", game::EnumName(action));
    line.Set("args", std::move(args));
    Write(line);
}

void EventLog::OnPopup(const game::ShownPopup& popup) {
    engine::JsonValue line = engine::JsonValue::MakeObject();
    line.Set("frame", _frame());
    line.Set("popup", popup.Kind);
    line.Set("text", popup.Text);
    line.Set("x", popup.Position.x);
    line.Set("y", popup.Position.y);
    Write(line);
}

}  // namespace cli
