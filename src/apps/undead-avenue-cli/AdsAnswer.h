#pragma once

#include <optional>
#include <string_view>

namespace engine {
class RecordingRewardedVideoProvider;
}

namespace cli {

/// What the runner's video service answers every rewarded video, as `--ads` names it: `watched`, `canceled`,
/// `unavailable` (no video can be shown), `error-load:CODE` or `error-display:CODE` (a failure with the service's
/// error code, a whole number).
struct AdsAnswer {
    enum class Kind { Watched, Canceled, Unavailable, ErrorLoad, ErrorDisplay };
    Kind kind = Kind::Watched;
    int code = 0;

    /// The answer a `--ads` value names; nothing for a value that names none.
    static std::optional<AdsAnswer> Parse(std::string_view text);
    /// Sets up the runner's video service to answer so: its availability and the answer its waiting requests get.
    void Configure(engine::RecordingRewardedVideoProvider& provider) const;
};

}  // namespace cli
