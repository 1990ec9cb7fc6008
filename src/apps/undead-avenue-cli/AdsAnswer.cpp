/*
 * Turns the text of an `--ads` value into a kind and a code, then translates that pair into the
 * availability flag and numeric answer the recording video provider takes.
 */
#include "AdsAnswer.h"

#include <cstdint>
#include <limits>
#include <string>

#include "CommandLine.h"
#include "engine/services/IRewardedVideoProvider.h"
#include "game/meta/AdWatchType.h"

namespace cli {

std::optional<AdsAnswer> AdsAnswer::Parse(std::string_view text) {
    if (text == "watched") return AdsAnswer{Kind::Watched, 0};
    if (text == "canceled") return AdsAnswer{Kind::Canceled, 0};
    if (text == "unavailable") return AdsAnswer{Kind::Unavailable, 0};
    for (const auto& [prefix, kind] : {std::pair<std::string_view, Kind>{"error-load:", Kind::ErrorLoad},
                                       std::pair<std::string_view, Kind>{"error-display:", Kind::ErrorDisplay}}) {
        // A text shorter than the prefix is simply unequal, since substr clamps its length.
        if (text.substr(0, prefix.size()) != prefix) continue;
        std::int64_t code = 0;
        // Read as 64 bits first so the cast to int below cannot change the value: 2147483648 is
        // refused, not wrapped.
        if (!ParseWholeNumber(std::string(text.substr(prefix.size())), code) ||
            code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max())
            return std::nullopt;
        return AdsAnswer{kind, static_cast<int>(code)};
    }
    return std::nullopt;
}

void AdsAnswer::Configure(engine::RecordingRewardedVideoProvider& provider) const {
    provider.SetAvailable(kind != Kind::Unavailable);
    game::AdWatchType watch = game::AdWatchType::Watched;
    switch (kind) {
        case Kind::Watched:
        // Shares the watched answer; only the availability flag set above tells the two apart.
        case Kind::Unavailable:
            watch = game::AdWatchType::Watched;
            break;
        case Kind::Canceled:
            watch = game::AdWatchType::Canceled;
            break;
        case Kind::ErrorLoad:
            watch = game::AdWatchType::ErrorLoaded;
            break;
        case Kind::ErrorDisplay:
            watch = game::AdWatchType::ErrorDisplay;
            break;
    }
    // Parse leaves the code 0 for every kind but the two errors.
    provider.SetAnswer(static_cast<int>(watch), code);
}

}  // namespace cli
