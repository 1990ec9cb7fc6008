// The developer operations and their switch.
#include "game/state/model/DeveloperTools.h"

#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"

namespace game {

namespace developer_tools_detail {

// Starts off in each game context, so switching the tools on in one session leaves the others as
// they were.
struct Switch {
    bool enabled = false;
};

}  // namespace developer_tools_detail

bool DeveloperTools::Enabled() {
    return Context::Current().Get<developer_tools_detail::Switch>().enabled;
}

void DeveloperTools::SetEnabled(bool enabled) {
    Context::Current().Get<developer_tools_detail::Switch>().enabled = enabled;
}

void DeveloperTools::TestCarLevel(const GameBalance* balance,
                                  const std::function<std::shared_ptr<GameParam>()>& carLevel) {
    // With the switch off or no balance this quietly does nothing, so callers need not check
    // first.
    if (!Enabled() || balance == nullptr) return;
    // Equal levels pass: with a maximum of 10, a test level of 10 is set, while 11 is logged and
    // the car keeps its level.
    if (balance->MaxCarLevel < balance->TestCarLevel) {
        engine::Log::Error("MaxCarLevel is less then TestCarLevel");
        return;
    }
    carLevel()->SetLevel(balance->TestCarLevel);
}

void DeveloperTools::TestBoss(const GameBalance* balance, GameProgress* bossTimer) {
    if (!Enabled() || balance == nullptr || bossTimer == nullptr) return;
    bossTimer->Change(static_cast<double>(balance->BossSpawnDelay), true);
}

}  // namespace game
