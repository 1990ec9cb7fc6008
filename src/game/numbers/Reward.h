#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/EnumTools.h"

namespace game {

/// What a reward pays. Stored by number in saves and in the balance.
enum class RewardType : std::int32_t {
    Soft = 0,
    Hard = 1,
    SkipTime = 2,
    Box = 3,
    Card = 4,
    Tokens = 5,
    Offer = 6,
    Skull = 7,
    Star = 8,
};

template <>
struct EnumInfo<RewardType> {
    static constexpr std::array<EnumMember<RewardType>, 9> MEMBERS{{
        {RewardType::Soft, "Soft"},
        {RewardType::Hard, "Hard"},
        {RewardType::SkipTime, "SkipTime"},
        {RewardType::Box, "Box"},
        {RewardType::Card, "Card"},
        {RewardType::Tokens, "Tokens"},
        {RewardType::Offer, "Offer"},
        {RewardType::Skull, "Skull"},
        {RewardType::Star, "Star"},
    }};
};

/// One reward: a kind, an id (the offer of a box) and an amount. A plain persisted record, written into
/// the save inside task states and read from the balance's reward texts ("Hard-10", "Box-2").
struct Reward {
    RewardType Type = RewardType::Soft;
    std::int32_t Id = 0;
    double Amount = 0.0;
    bool Collected = false;

    Reward() = default;
    Reward(RewardType type, std::int32_t id, double amount) : Type(type), Id(id), Amount(amount) {}

    /// The balance text form: a type name (any letter case, or its number), "-", a number. Soft, Hard,
    /// SkipTime, Tokens, Offer and Skull take the number as the amount, Box as the offer id; Card and Star
    /// take neither. An unknown type, or a number that is missing, unreadable or 0, gives the empty reward.
    static Reward FromText(std::string_view text);

    /// The amount's integer part, saturated to the int range.
    std::int32_t AmountInt() const;
    /// Neither an amount nor an id: what `FromText` gives for a text it cannot use.
    bool IsEmpty() const { return Amount == 0.0 && Id == 0; }

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Id", Id);
        v("Amount", Amount);
        v("Collected", Collected);
    }
};

}  // namespace game
