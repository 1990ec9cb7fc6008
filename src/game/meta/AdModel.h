#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/BaseModel.h"
#include "game/meta/AdType.h"
#include "game/meta/AdWatchType.h"

namespace engine {
class IRewardedVideoProvider;
}

namespace game {

class GameModel;

/// The rewarded videos: a placement asks for one, the video service shows it, the placement pays its own reward
/// when the answer is a success. Counts the videos watched (on the street and for the day) and tells every start,
/// success and error on the event bus.
///
/// A placement subscribes a one-shot handler to `AdEvent` right before `ShowAd` (best as an
/// `engine::Event<bool>::Subscription`) and drops it first thing in the handler. Every request is answered
/// exactly once: true when the video was watched, false when it was cancelled, failed, or could not be shown
/// (no video right now, or another one still showing). The handlers of a request handed to the service are kept
/// aside until its answer, so a later request never shares them.
///
/// The video service is the one the app registered with the engine; with none every video is watched at once.
/// A model registered during loading; `Start` takes the service up.
class AdModel final : public BaseModel {
public:
    /// The boost the double-income video runs.
    static constexpr std::int32_t DOUBLE_INCOME_BOOST = 2;
    /// Watched videos on one street at which the bus hears of the milestone.
    static constexpr double FIRST_MILESTONE = 10.0;
    static constexpr double SECOND_MILESTONE = 20.0;
    /// From this day counter on, a milestone is also told as the later days' one.
    static constexpr std::int32_t LATER_DAYS = 2;

    AdModel();
    ~AdModel() override;

    static AdModel* Instance();

    /// The handlers of the request about to be made; invoked once with the answer, then cleared.
    engine::Event<bool> AdEvent;
    /// A video whose reward is a boost was watched: the boost to run. The boosts listen here.
    engine::Event<std::int32_t> BoostEarnedEvent;

    BaseModel* Start() override;

    /// Asks for a video for `type`; the handlers on `AdEvent` get the answer.
    void ShowAd(AdType type);
    /// Whether a video can be shown now: always with no video service, else as the service says.
    bool RewardVideoAvailable();
    /// The video service's answer to the request it was handed.
    void AdModelOnRewardedVideoShowed(AdWatchType type, int code);
    /// The double-income video: on success `BoostEarnedEvent` runs the boost.
    void ShowDoubleIncomeVideo();

    /// The placement of the request being made or shown; `None` after a watched video.
    AdType Placement() const { return _adType; }
    /// Whether a request was handed to the video service and waits for its answer.
    bool Waiting() const { return _waiting; }
    /// Videos watched on the current street (its `Rewarded` counter).
    double StreetVideos() const;
    /// Videos watched today (the daily video counter).
    double DailyVideos() const;

private:
    void ShowRewardedVideo();
    /// The handlers now on `AdEvent` become the request's, waiting for its answer.
    void TakeHandlers();
    /// Answers the request's handlers once and forgets them.
    void Answer(bool success);
    /// Refuses the request made now: its handlers get false at once.
    void Refuse();
    void CountWatched();

    std::vector<engine::IRewardedVideoProvider*> _adsWrappers;
    AdType _adType = AdType::None;
    bool _adPressed = false;
    bool _waiting = false;
    std::uint64_t _request = 0;
    /// The handlers of the request being answered.
    engine::Event<bool> _answering;
    engine::Event<bool>::Subscription _boostVideo;
    /// Seen by the service's answers: an answer after the model is gone does nothing.
    std::shared_ptr<AdModel*> _self;
    GameModel* _game = nullptr;
};

}  // namespace game
