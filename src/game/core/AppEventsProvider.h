#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/EnumTools.h"
#include "game/core/GameEvents.h"

namespace game {

/// An enumeration member passed on the bus, with its name, so listeners can report it either way
/// (an ad placement, for instance).
struct BusEnum {
    std::int64_t Value = 0;
    std::string Name;

    template <ReflectedEnum T>
    static BusEnum Of(T member) {
        return BusEnum{static_cast<std::int64_t>(EnumTools::ToUnderlying(member)), EnumName(member)};
    }
    std::string ToString() const { return Name; }
    friend bool operator==(const BusEnum&, const BusEnum&) = default;
};

/// One argument of a bus event.
using BusValue = std::variant<int, double, std::string, BusEnum>;

/// The most recent event on the bus.
struct BusEvent {
    GameEvents Action = GameEvents::None;
    std::vector<BusValue> List;
};

/// The process-wide event bus on which the game announces notable moments (`GameEvents`) to the analytics
/// and the tutorial.
///
/// A static facade: the subscribers and the last event live in the current `game::Context`, so every
/// session starts with an empty bus. Handlers run synchronously, in subscription order, inside
/// `TriggerEvent`; each subscriber removes its own handler when it ends. A tools' tap (the runner's event
/// log) may watch every event without being one of the handlers.
class AppEventsProvider {
public:
    using ActionEvent = engine::Event<GameEvents, const std::vector<BusValue>&>;
    /// Sees each event as it is raised, ahead of the handlers, so events raised from a handler come after the
    /// one that raised them.
    using Tap = std::function<void(GameEvents, const std::vector<BusValue>&)>;

    /// Subscribe here: `AppEventsProvider::Action().Subscribe(handler)`.
    static ActionEvent& Action();
    static const BusEvent& LastEvent();

    /// Records the event as `LastEvent`, shows it to the tap, then runs the subscribed handlers with it.
    static void TriggerEvent(GameEvents action, std::vector<BusValue> list = {});

    /// The current context's tap; an empty one removes it. The tap only watches: it is not a handler (it
    /// neither counts as a subscriber nor changes their order) and gets the event's list read-only.
    static void SetTap(Tap tap);

    /// The text of an argument: an int or a double in its shortest form, a text as itself, a member by name.
    static std::string ValueText(const BusValue& value);
};

}  // namespace game
