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

/// The local provider: it plays no video, it keeps every request waiting until it is told to answer, and counts
/// what it was asked, for tests and the runner to inspect. Availability and the answer `AnswerPending` gives are
/// set by its user (by default: available, and every video watched).
class RecordingRewardedVideoProvider final : public IRewardedVideoProvider {
public:
    /// The watch result `AnswerPending` answers with until told otherwise: watched, no error.
    static constexpr int DEFAULT_WATCH_TYPE = 0;

    void Init() override { ++_initCount; }
    void Start() override { ++_startCount; }
    bool RewardVideoAvailable() override { return _available; }
    void ShowRewardedVideo(Answer answer) override {
        ++_showCount;
        _pending.push_back(std::move(answer));
    }

    void SetAvailable(bool available) { _available = available; }
    /// The answer `AnswerPending` gives every waiting request.
    void SetAnswer(int watchType, int errorCode) {
        _watchType = watchType;
        _errorCode = errorCode;
    }
    /// Answers every waiting request, oldest first, with the chosen answer; returns how many were answered.
    /// Requests made by an answer wait for the next call.
    std::size_t AnswerPending() {
        std::deque<Answer> answering;
        answering.swap(_pending);
        for (Answer& answer : answering) {
            if (answer) answer(_watchType, _errorCode);
        }
        _answerCount += static_cast<int>(answering.size());
        return answering.size();
    }
    /// Answers the oldest waiting request; false when none waits.
    bool AnswerOldest(int watchType, int errorCode) {
        if (_pending.empty()) return false;
        Answer answer = std::move(_pending.front());
        _pending.pop_front();
        ++_answerCount;
        if (answer) answer(watchType, errorCode);
        return true;
    }

    int InitCount() const { return _initCount; }
    int StartCount() const { return _startCount; }
    int ShowCount() const { return _showCount; }
    /// Requests answered so far.
    int AnswerCount() const { return _answerCount; }
    std::size_t PendingCount() const { return _pending.size(); }

private:
    bool _available = true;
    int _initCount = 0;
    int _startCount = 0;
    int _showCount = 0;
    int _answerCount = 0;
    int _watchType = DEFAULT_WATCH_TYPE;
    int _errorCode = 0;
    std::deque<Answer> _pending;
};

}  // namespace engine
