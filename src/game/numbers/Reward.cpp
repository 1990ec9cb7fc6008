/*
 * Turns a balance text into a reward by splitting it at dashes, reading the type and the number,
 * and storing the number in the field that type uses.
 */
#include "game/numbers/Reward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Numeric.h"
#include "game/numbers/CellConverter.h"

namespace game {

Reward Reward::FromText(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        // The first piece exists even for an empty text. A minus sign splits too, so the number
        // piece never contains one, and pieces after the second are ignored.
        const std::size_t dash = text.find('-', start);
        pieces.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    Reward reward;
    std::optional<RewardType> type = CellConverter::ParseEnum<RewardType>(pieces[0]);
    if (!type || pieces.size() < 2) return reward;
    const std::optional<float> number = CellConverter::ParseFloat(pieces[1]);
    if (!number || *number == 0.0f) return reward;
    reward.Type = *type;
    switch (*type) {
        case RewardType::Box:
            // Saturates because converting an out-of-range floating value straight to an int is
            // undefined.
            reward.Id = Numeric::SaturatingInt32(static_cast<double>(*number));
            break;
        // "Card-1" keeps its type but drops the number, so `IsEmpty` is true for it as well.
        case RewardType::Card:
        case RewardType::Star:
            break;
        default:
            reward.Amount = static_cast<double>(*number);
            break;
    }
    return reward;
}

std::int32_t Reward::AmountInt() const {
    return Numeric::SaturatingInt32(Amount);
}

}  // namespace game
