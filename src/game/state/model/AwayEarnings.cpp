// The away-earnings record, one per game context.
#include "game/state/model/AwayEarnings.h"

#include "game/core/Context.h"

namespace game {

AwayEarnings& AwayEarnings::Current() {
    return Context::Current().Get<AwayEarnings>();
}

}  // namespace game
