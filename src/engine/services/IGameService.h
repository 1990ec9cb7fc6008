#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The platform's game service: signing the local player in and reporting leaderboard scores.
///
/// Answers come through the callbacks later, at a frame boundary, never from inside the call.
class IGameService {
public:
    using Done = std::function<void(bool success)>;

    virtual ~IGameService() = default;
    virtual void Authenticate(Done done) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view boardId, Done done) = 0;
};

/// The local game service: keeps every request and answers the waiting ones when told, with the answers the test
/// (or the runner) chose.
class RecordingGameService final : public IGameService {
public:
    struct ReportedScore {
        std::int64_t score;
        std::string boardId;
    };

    void Authenticate(Done done) override {
        ++_authenticateCount;
        _pending.push_back({std::move(done), true});
    }
    void ReportScore(std::int64_t score, std::string_view boardId, Done done) override {
        _scores.push_back(ReportedScore{score, std::string(boardId)});
        _pending.push_back({std::move(done), false});
    }

    void SetAnswers(bool signInSucceeds, bool reportSucceeds) {
        _signInSucceeds = signInSucceeds;
        _reportSucceeds = reportSucceeds;
    }
    /// Answers every waiting request in the order they were made; returns how many were answered. Requests made
    /// by an answer wait for the next call.
    std::size_t AnswerPending() {
        std::deque<Request> answering;
        answering.swap(_pending);
        for (Request& request : answering) {
            if (request.done) request.done(request.isSignIn ? _signInSucceeds : _reportSucceeds);
        }
        return answering.size();
    }

    int AuthenticateCount() const { return _authenticateCount; }
    const std::vector<ReportedScore>& Scores() const { return _scores; }

private:
    struct Request {
        Done done;
        bool isSignIn;
    };

    bool _signInSucceeds = false;
    bool _reportSucceeds = false;
    int _authenticateCount = 0;
    std::vector<ReportedScore> _scores;
    std::deque<Request> _pending;
};

}  // namespace engine
