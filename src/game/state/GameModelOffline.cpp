// Time away from the game: the offline count at start-up, the return from the background and time skips.
#include <cmath>

#include "engine/core/Log.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/model/AwayEarnings.h"
#include "game/state/model/IGameScreens.h"
#include "game/state/model/ILoadingPhase.h"
#include "game/state/model/StateSeams.h"

namespace game {

void GameModel::OnApplicationFocusChanged(bool active) {
    // The operating system may end a game in the background without warning: what was played since the last
    // autosave is written now.
    if (!active && _loaded) GameSave::Save();
    // A game that has not finished its intro yet does not fast-forward.
    if (!Flags.Has(GameFlag::TutorialFinished)) return;
    if (!active) {
        if (!_runningInBackground) {
            _runningInBackground = true;
            if (_currentData) _currentData->SetWentBackgroundTime(Now());
            return;
        }
        // A second loss of focus without a return in between: fast-forward now, unless the game is already
        // standing behind the loading window.
        IGameScreens* screens = StateSeams::Screens();
        if (screens != nullptr && screens->LoadingWindowOpen()) return;
    } else if (!_runningInBackground) {
        return;
    }
    _runningInBackground = false;
    FastForward(SecondsSinceLeft());
}

void GameModel::CalculateOffline(double offlineTime) {
    // Time away only runs the daily reward's cool-down; a clock set back counts nothing.
    _daily.CountAway(offlineTime);
}

double GameModel::SkipTime(float time) {
    // The offline payout without the car's hour cap.
    const double seconds = static_cast<double>(time);
    if (!std::isfinite(seconds) || seconds <= 0.0 || !_currentData) return 0.0;
    const double delay = Balance ? static_cast<double>(Balance->FishDiveDelay) : 0.0;
    if (!(delay > 0.0)) {
        engine::Log::Error("GameModel: FishDiveDelay must be above 0 for skipped time to pay; it pays nothing");
        return 0.0;
    }
    std::shared_ptr<GameParam> power = _currentData->FindParam(GameParamType::PassivePower);
    const double income = std::trunc(seconds / delay * (power ? power->Value() : 0.0));
    return std::isfinite(income) && income > 0.0 ? income : 0.0;
}

void GameModel::CalculateBackground() {
    // Passed on in single precision, as the street change and the game events measure it.
    FastForward(static_cast<double>(static_cast<float>(SecondsSinceLeft())));
}

void GameModel::SkipTimeReward(double seconds) {
    AddMoney(SkipTime(static_cast<float>(seconds)));
}

void GameModel::QueueOfflineWindow() {
    IGameScreens* screens = StateSeams::Screens();
    StartWindow window;
    if (screens != nullptr && screens->OfflineWindow(AwayEarnings::Current().Time, window))
        QueueStartWindow(std::move(window));
}

double GameModel::SecondsSinceLeft() const {
    if (!_currentData) return 0.0;
    // A data set never left (entered for the first time, or not left since the save was read) was not away.
    if (_currentData->WentBackgroundTime() == engine::DateTime::MinValue()) return 0.0;
    const double seconds = engine::DateTime::SecondsBetween(_currentData->WentBackgroundTime(), Now());
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

void GameModel::FastForward(double seconds) {
    // The loader holds the game still for about half a second of frames. The time away takes effect as the
    // phase begins: nothing else runs until it ends, so the street sees the same result either way.
    if (_loader != nullptr) _loader->CalculateBackground(seconds);
    CalculateOffline(seconds);
}

}  // namespace game
