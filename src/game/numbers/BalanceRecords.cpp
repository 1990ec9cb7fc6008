/*
 * Turns the raw fields of balance rows into typed ones. FromText reads one "Type:Value" entry, and
 * the OnParsed methods build the derived lists, Params and Rewards, from the fields that the
 * import filled. OnParsed has to run after those fields are set and before the lists are read; it
 * clears its list first, so running it again does not double the entries.
 */
#include "game/numbers/BalanceRecords.h"

#include <string>

#include "engine/core/Log.h"
#include "game/numbers/CellConverter.h"

namespace game {

namespace balance_records_detail {

struct TypedValue {
    GameParamType Type;
    float Value;
};

// Splits at the first colon: "Power:2" gives the type Power and the value 2. Both halves must
// parse, so one bad half rejects the whole entry.
std::optional<TypedValue> ParseTypedValue(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<GameParamType> type = CellConverter::ParseEnum<GameParamType>(text.substr(0, colon));
    const std::optional<float> value = CellConverter::ParseFloat(text.substr(colon + 1));
    if (!type || !value) return std::nullopt;
    return TypedValue{*type, *value};
}

}  // namespace balance_records_detail

std::optional<BaseCarValue> BaseCarValue::FromText(std::string_view text) {
    const auto parsed = balance_records_detail::ParseTypedValue(text);
    if (!parsed) return std::nullopt;
    BaseCarValue result;
    result.GameParamType = parsed->Type;
    result.BaseValue = parsed->Value;
    return result;
}

std::optional<BaseCarPriceValue> BaseCarPriceValue::FromText(std::string_view text) {
    const auto parsed = balance_records_detail::ParseTypedValue(text);
    if (!parsed) return std::nullopt;
    BaseCarPriceValue result;
    result.GameParamType = parsed->Type;
    result.BaseValue = parsed->Value;
    return result;
}

void BuildingConfig::OnParsed() {
    // The order decides the meaning: _params {10, 200} becomes an income of 10 and a price of 200.
    // The two later types then get no entry, and GetParam returns 0 for them.
    static constexpr GameParamType TYPES[PARAM_TYPE_COUNT] = {
        GameParamType::BuildingIncome,
        GameParamType::BuildingPrice,
        GameParamType::BuildingUpgradePrice,
        GameParamType::BuildingCycleDelay,
    };
    Params.clear();
    for (std::size_t i = 0; i < _params.size() && i < PARAM_TYPE_COUNT; ++i)
        Params.push_back(GameParamConfig{TYPES[i], _params[i]});
    if (_params.size() > PARAM_TYPE_COUNT) {
        engine::Log::Warning("Buildings row " + std::to_string(Id) + ": " + std::to_string(_params.size()) +
                             " values, but only the first " + std::to_string(PARAM_TYPE_COUNT) +
                             " have a type; the rest are ignored");
    }
}

float BuildingConfig::GetParam(GameParamType type) const {
    for (const GameParamConfig& param : Params) {
        if (param.Type == type) return param.Value;
    }
    return 0.0f;
}

float CardConfig::GetParam(GameParamType type) const {
    if (type == GameParamType::BuildingCycleDelay) return BuildingCD;
    if (type == GameParamType::BuildingIncome) return BuildingIncome;
    return 0.0f;
}

void Tasks::OnParsed() {
    Rewards.clear();
    if (Reward.empty()) return;
    std::size_t start = 0;
    // In "Hard-10;Box-1" the pieces are characters 0 to 6 and 8 to 12. After a trailing ";" start
    // equals the size, which substr accepts, giving an empty piece.
    while (start <= Reward.size()) {
        const std::size_t end = Reward.find(';', start);
        const std::string_view piece =
            std::string_view(Reward).substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The string field Reward hides the type of the same name here, so the type needs its
        // game:: prefix.
        const game::Reward reward = game::Reward::FromText(piece);
        if (!reward.IsEmpty()) Rewards.push_back(reward);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace game
