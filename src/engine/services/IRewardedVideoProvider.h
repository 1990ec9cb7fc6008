#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

/// One rewarded-video service. The game keeps a list of them (empty unless the platform registers one).
///
/// `Init` and `Start` run once, in that order, before any other call. `ShowRewardedVideo` answers through its
/// callback with the watch result (the game's watch-type number) and an error code; the answer comes later, at a
/// frame boundary, never from inside the call.
class IRewardedVideoProvider {
public:
    using Answer = std::function<void(int watchType, int errorCode)>;

    virtual ~IRewardedVideoProvider() = default;
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual bool RewardVideoAvailable() = 0;
    virtual void ShowRewardedVideo(Answer answer) = 0;
};

/// A local provider for tests: availability is set by the test, each request waits until the test answers it.
class RecordingRewardedVideoProvider final : public IRewardedVideoProvider {
public:
    void Init() override { ++_initCount; }
    void Start() override { ++_startCount; }
    bool RewardVideoAvailable() override { return _available; }
    void ShowRewardedVideo(Answer answer) override {
        ++_showCount;
        _pending.push_back(std::move(answer));
    }

    void SetAvailable(bool available) { _available = available; }
    /// Answers the oldest waiting request; false when none waits.
    bool AnswerOldest(int watchType, int errorCode) {
        if (_pending.empty()) return false;
        Answer answer = std::move(_pending.front());
        _pending.pop_front();
        if (answer) answer(watchType, errorCode);
        return true;
    }

    int InitCount() const { return _initCount; }
    int StartCount() const { return _startCount; }
    int ShowCount() const { return _showCount; }
    std::size_t PendingCount() const { return _pending.size(); }

private:
    bool _available = true;
    int _initCount = 0;
    int _startCount = 0;
    int _showCount = 0;
    std::deque<Answer> _pending;
};

}  // namespace engine
