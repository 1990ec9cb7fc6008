// The loader's measure of the time the player was away.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/app/LoaderModel.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/state/AwayTime.h"
#include "game/state/GameModel.h"
#include "game/state/model/AwayEarnings.h"

namespace game {

namespace loader_offline_detail {

// The balance's cap on counted seconds; a longer offline time bought for the player (kept in the game-wide
// parameter of the same name) raises it.
double CountCap(GameModel* game) {
    std::shared_ptr<const GameBalance> balance = game != nullptr ? game->Balance : GameBalance::Current();
    double cap = balance != nullptr ? static_cast<double>(balance->MaxOfflineTime) : 0.0;
    if (game != nullptr) {
        if (std::shared_ptr<GameParam> bought = game->FindParam(GameParamType::MaxOfflineTime);
            bought && std::isfinite(bought->Value()))
            cap = std::max(cap, bought->Value());
    }
    return cap;
}

}  // namespace loader_offline_detail

void LoaderModel::CalculateOffline() {
    const std::optional<engine::DateTime> saved = AwayTime::LoadedSnapshotTime();
    if (!saved) return;
    GameModel* game = Models::Get<GameModel>();
    const engine::DateTime now = EngineServices::Wall().Now();
    const std::optional<double> away = AwayTime::Measure(*saved, now, loader_offline_detail::CountCap(game));
    if (!away) return;
    AwayEarnings& earnings = AwayEarnings::Current();
    earnings.Time = *away;
    if (game == nullptr) return;
    // A save written before the first street existed has no data set yet: there is no soft money to compare.
    const bool hasStreet = game->CurrentData() != nullptr;
    const double softBefore = hasStreet ? game->Soft() : 0.0;
    game->CalculateOffline(earnings.Time);
    if (hasStreet) earnings.Value = game->Soft() - softBefore;
}

}  // namespace game
