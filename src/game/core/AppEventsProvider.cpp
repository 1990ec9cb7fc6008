/*
 * Keeps one event bus per game context and raises events on it, storing each event before anyone
 * is told of it.
 */
#include "game/core/AppEventsProvider.h"

#include <utility>

#include "game/core/Context.h"
#include "game/core/LogTools.h"

namespace game {

namespace app_events_detail {

struct BusState {
    AppEventsProvider::ActionEvent action;
    BusEvent lastEvent;
    AppEventsProvider::Tap tap;
};

BusState& State() {
    return Context::Current().Get<BusState>();
}

}  // namespace app_events_detail

AppEventsProvider::ActionEvent& AppEventsProvider::Action() {
    return app_events_detail::State().action;
}

const BusEvent& AppEventsProvider::LastEvent() {
    return app_events_detail::State().lastEvent;
}

void AppEventsProvider::TriggerEvent(GameEvents action, std::vector<BusValue> list) {
    // The context holds its states on the heap, so this reference stays good even if a handler
    // makes the context create further ones.
    app_events_detail::BusState& state = app_events_detail::State();
    // The list is copied, not moved, because the tap and the handlers still read it below.
    state.lastEvent = BusEvent{action, list};
    if (state.tap) state.tap(action, list);
    // Handlers get this call's own list: one of them may raise another event, which replaces LastEvent.
    if (!state.action.Empty()) state.action.Invoke(action, list);
}

void AppEventsProvider::SetTap(Tap tap) {
    app_events_detail::State().tap = std::move(tap);
}

std::string AppEventsProvider::ValueText(const BusValue& value) {
    return LogTools::ToText(value);
}

}  // namespace game
