/*
 * Carries a rewarded-video request from ShowAd to a single success or failure call of its
 * handlers. An accepted request moves its handlers from AdEvent to _answering, goes to the
 * provider under a fresh number and returns through a callback into AdModelOnRewardedVideoShowed;
 * a refused one is answered straight from AdEvent. _waiting lets only one request be with the
 * provider at a time. Start fetches the game model and the provider; before it runs, requests
 * succeed at once and no video is counted.
 */
#include "game/meta/AdModel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/IRewardedVideoProvider.h"
#include "game/core/AppEventsProvider.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/model/IGameScreens.h"
#include "game/state/model/StateSeams.h"
#include "game/texts/Localization.h"

namespace game {

// The shared box holds a plain pointer to the model and does not keep the model alive; callbacks
// get only a weak reference to the box.
AdModel::AdModel() : _self(std::make_shared<AdModel*>(this)) {}

AdModel::~AdModel() {
    *_self = nullptr;
}

AdModel* AdModel::Instance() {
    return Models::Get<AdModel>();
}

BaseModel* AdModel::Start() {
    _game = GameModel::Instance();
    // Cleared so that a second Start does not list the provider twice. The list holds at most one
    // provider and does not own it.
    _adsWrappers.clear();
    if (engine::IRewardedVideoProvider* provider = EngineServices::RewardedVideos()) _adsWrappers.push_back(provider);
    for (engine::IRewardedVideoProvider* provider : _adsWrappers) {
        provider->Init();
        provider->Start();
    }
    return BaseModel::Start();
}

bool AdModel::RewardVideoAvailable() {
    return _adsWrappers.empty() || _adsWrappers.front()->RewardVideoAvailable();
}

void AdModel::ShowAd(AdType type) {
    // Checked before _adType is set, so a refused request leaves the placement of the video now
    // showing unchanged.
    if (_waiting) {
        engine::Log::Warning("AdModel: a video is still showing; the request for " + EnumName(type) + " is refused");
        Refuse();
        return;
    }
    _adType = type;
    if (!RewardVideoAvailable()) {
        if (IGameScreens* screens = StateSeams::Screens()) screens->ShowMessage(Localization::Localized("ads_ended"));
        // A refused request is answered too: a handler left behind would take the next video's answer and pay
        // its own reward for it.
        Refuse();
        return;
    }
    _adPressed = true;
    ShowRewardedVideo();
}

void AdModel::ShowRewardedVideo() {
    _adPressed = false;
    TakeHandlers();
    // Without a provider the answer comes before this call returns, _waiting stays false and no
    // start event is sent.
    if (_adsWrappers.empty()) {
        AdModelOnRewardedVideoShowed(AdWatchType::Watched, 0);
        return;
    }
    // Set before the provider is called, because an answer given inside that call would otherwise
    // be dropped as stale and _waiting would then stay true.
    _waiting = true;
    // The number tells requests apart: if request 2 is waiting and a late answer arrives for
    // request 1, 1 != 2 and it is ignored.
    const std::uint64_t request = ++_request;
    _adsWrappers.front()->ShowRewardedVideo([self = std::weak_ptr<AdModel*>(_self), request](int type, int code) {
        const std::shared_ptr<AdModel*> alive = self.lock();
        AdModel* model = alive ? *alive : nullptr;
        if (model == nullptr) return;
        // The service answers each request once; a second or a stale answer would pay a reward twice.
        if (!model->_waiting || request != model->_request) {
            engine::Log::Warning("AdModel: the video service answered a request that was already answered");
            return;
        }
        // Cleared before the handlers run, so a handler may ask for the next video straight away.
        model->_waiting = false;
        model->AdModelOnRewardedVideoShowed(static_cast<AdWatchType>(type), code);
    });
    AppEventsProvider::TriggerEvent(GameEvents::RewardVideoAdStarted, {BusEnum::Of(_adType), 0});
}

void AdModel::TakeHandlers() {
    _answering = std::move(AdEvent);
    AdEvent = engine::Event<bool>();
}

void AdModel::Answer(bool success) {
    // Moved to a local first: a handler that starts another request fills _answering anew, and the
    // Clear below then touches only the old handlers.
    engine::Event<bool> handlers = std::move(_answering);
    _answering = engine::Event<bool>();
    handlers.Invoke(success);
    handlers.Clear();
}

void AdModel::Refuse() {
    engine::Event<bool> handlers = std::move(AdEvent);
    AdEvent = engine::Event<bool>();
    handlers.Invoke(false);
    handlers.Clear();
}

void AdModel::AdModelOnRewardedVideoShowed(AdWatchType type, int code) {
    switch (type) {
        case AdWatchType::Watched:
        case AdWatchType::Clicked:
            // Counted before the answer, so a handler that reads StreetVideos runs after this
            // video was added; IncDailyAdCounter is called only once the handlers are done.
            CountWatched();
            Answer(true);
            if (_game != nullptr) _game->IncDailyAdCounter();
            AppEventsProvider::TriggerEvent(GameEvents::RewardVideoAdShowed, {BusEnum::Of(_adType)});
            _adPressed = false;
            _adType = AdType::None;
            return;
        case AdWatchType::Canceled:
            Answer(false);
            return;
        case AdWatchType::ErrorLoaded:
        case AdWatchType::ErrorDisplay:
            Answer(false);
            AppEventsProvider::TriggerEvent(GameEvents::RewardVideoAdError,
                                            {std::string(type == AdWatchType::ErrorLoaded ? "Load" : "Display"), code});
            return;
    }
    // A number the service should not send: the request still gets its answer, as a failure.
    engine::Log::Warning("AdModel: unknown video result " + std::to_string(static_cast<int>(type)));
    Answer(false);
}

void AdModel::CountWatched() {
    if (_game == nullptr || !_game->CurrentData()) return;
    const std::shared_ptr<GameParam> rewarded = _game->RegionParam(GameParamType::Rewarded);
    rewarded->Change(1.0);
    const double count = rewarded->Value();
    // The later days' events go with the day counter from 2 on, although their names speak of the first day.
    const bool laterDays = _game->Last24SessionDay() >= LATER_DAYS;
    // Compared for equality so that a milestone is told when it is reached, not on each later
    // video: a count of 10 sends the event, 11 does not.
    if (count == FIRST_MILESTONE) {
        AppEventsProvider::TriggerEvent(GameEvents::Rewarded_10);
        if (laterDays) AppEventsProvider::TriggerEvent(GameEvents::RV10_d0);
    } else if (count == SECOND_MILESTONE) {
        AppEventsProvider::TriggerEvent(GameEvents::Rewarded_20);
        if (laterDays) AppEventsProvider::TriggerEvent(GameEvents::RV20_d0);
    }
}

void AdModel::ShowDoubleIncomeVideo() {
    // Subscribed before ShowAd, which may answer before it returns. The handler drops its
    // subscription before invoking BoostEarnedEvent, so a listener that asks for another video
    // keeps the new one.
    _boostVideo = engine::Event<bool>::Subscription(AdEvent, [this](bool success) {
        _boostVideo.Reset();
        if (success) BoostEarnedEvent.Invoke(DOUBLE_INCOME_BOOST);
    });
    ShowAd(AdType::GlobalDoubleIncome);
}

double AdModel::StreetVideos() const {
    if (_game == nullptr || !_game->CurrentData()) return 0.0;
    // Reads through a lookup that may find nothing, in which case the count is reported as 0.
    const std::shared_ptr<GameParam> rewarded = _game->CurrentData()->FindParam(GameParamType::Rewarded);
    return rewarded ? rewarded->Value() : 0.0;
}

double AdModel::DailyVideos() const {
    if (_game == nullptr) return 0.0;
    const std::shared_ptr<GameProgress> count = _game->GetProgress(GameParamType::DailyAdRewardCount);
    return count ? count->CurrentValue() : 0.0;
}

}  // namespace game
