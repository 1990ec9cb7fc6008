/*
 * Keeps the street's three events in one record of the current game context and hands out
 * references to them. Raiser and listener reach the same event only when both call under the same
 * context.
 */
#include "game/state/StreetEvents.h"

#include "game/core/Context.h"

namespace game {

namespace street_events_detail {

struct State {
    engine::Event<const ZombieKill&> zombieKilled;
    engine::Event<const ComboStep&> comboHit;
    engine::Event<const BossValue&> bossValueShown;
};

State& Events() {
    return Context::Current().Get<State>();
}

}  // namespace street_events_detail

engine::Event<const ZombieKill&>& StreetEvents::ZombieKilled() {
    return street_events_detail::Events().zombieKilled;
}

engine::Event<const ComboStep&>& StreetEvents::ComboHit() {
    return street_events_detail::Events().comboHit;
}

engine::Event<const BossValue&>& StreetEvents::BossValueShown() {
    return street_events_detail::Events().bossValueShown;
}

}  // namespace game
