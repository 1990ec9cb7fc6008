#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

/// One declared member of an enumeration the game reflects on: its value and its name as written.
template <class T>
struct EnumMember {
    T Value;
    std::string_view Name;
};

/// The member table of an enumeration. C++ cannot list an enumeration's members, so every enumeration the
/// game prints, parses or walks specialises this next to its declaration:
///
///     template <> struct EnumInfo<GameFlag> {
///         static constexpr std::array<EnumMember<GameFlag>, 2> MEMBERS{{{GameFlag::None, "None"}, ...}};
///     };
template <class T>
struct EnumInfo;

/// An enumeration with a member table.
template <class T>
concept ReflectedEnum = std::is_enum_v<T> && requires {
    EnumInfo<T>::MEMBERS.size();
    EnumInfo<T>::MEMBERS[0].Name;
};

/// Member lists, names and parsing for reflected enumerations.
///
/// Stateless. Names compare without regard to ASCII letter case when parsing, because sheet cells and
/// tokens are written by hand; only declared members are ever accepted, by name or by number.
class EnumTools {
public:
    /// Every member in ascending order of value; with `excludeDefault`, without the member equal to 0.
    template <ReflectedEnum T>
    static std::vector<T> GetValues(bool excludeDefault) {
        std::vector<T> values;
        values.reserve(EnumInfo<T>::MEMBERS.size());
        for (const auto& member : EnumInfo<T>::MEMBERS) {
            if (excludeDefault && ToUnderlying(member.Value) == 0) continue;
            values.push_back(member.Value);
        }
        std::stable_sort(values.begin(), values.end(), [](T a, T b) { return ToUnderlying(a) < ToUnderlying(b); });
        return values;
    }

    /// The member's declared name; a value that no member has prints as its number.
    template <ReflectedEnum T>
    static std::string Name(T value) {
        for (const auto& member : EnumInfo<T>::MEMBERS) {
            if (member.Value == value) return std::string(member.Name);
        }
        return std::to_string(static_cast<std::int64_t>(ToUnderlying(value)));
    }

    /// The member whose name matches `text` ignoring ASCII case; nothing for any other text (numbers too).
    template <ReflectedEnum T>
    static std::optional<T> Parse(std::string_view text) {
        for (const auto& member : EnumInfo<T>::MEMBERS) {
            if (EqualsIgnoreCase(member.Name, text)) return member.Value;
        }
        return std::nullopt;
    }

    /// The member with this number, or nothing when no member has it (numbers read from a save or a sheet).
    template <ReflectedEnum T>
    static std::optional<T> FromNumber(std::int64_t number) {
        for (const auto& member : EnumInfo<T>::MEMBERS) {
            if (static_cast<std::int64_t>(ToUnderlying(member.Value)) == number) return member.Value;
        }
        return std::nullopt;
    }

    template <ReflectedEnum T>
    static bool IsDefined(T value) {
        for (const auto& member : EnumInfo<T>::MEMBERS) {
            if (member.Value == value) return true;
        }
        return false;
    }

    template <class T>
    static constexpr std::underlying_type_t<T> ToUnderlying(T value) {
        return static_cast<std::underlying_type_t<T>>(value);
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    /// ASCII letters only: tokens and member names are ASCII.
    static std::string ToLowerAscii(std::string_view text);
};

/// `EnumTools::Name`, for call sites that read better as a function.
template <ReflectedEnum T>
std::string EnumName(T value) {
    return EnumTools::Name(value);
}

/// `EnumTools::Parse`: the declared member named `text` in any ASCII letter case.
template <ReflectedEnum T>
std::optional<T> EnumParse(std::string_view text) {
    return EnumTools::Parse<T>(text);
}

}  // namespace game
