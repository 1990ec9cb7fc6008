#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/TypeName.h"
#include "game/core/EnumTools.h"
#include "game/core/Numeric.h"
#include "game/numbers/SheetImportLog.h"

namespace game {

/// A record read from one cell text through a `FromText` that may refuse it ("Power:2").
template <class T>
concept OptionalTextRecord = requires(std::string_view text) {
    { T::FromText(text) } -> std::same_as<std::optional<T>>;
};

/// A record read from one cell text through a `FromText` that always gives a record (a reward).
template <class T>
concept TotalTextRecord = requires(std::string_view text) {
    { T::FromText(text) } -> std::same_as<T>;
};

/// A cell text kept with the place it was read from, converted later (the values of the key/value sheet).
struct PlacedText {
    std::string Text;
    std::string Place;
};

/// Turns sheet cell texts into field values by the sheets' rules, and reports every text it cannot use as
/// "FILE:LINE:COLUMN: Cant convert TEXT to TYPE, returning default value (DEFAULT)" while the field takes
/// that default, so an import goes on and names every bad cell.
///
/// Rules: a text is taken as it is; an empty cell gives the enumeration's "None" member (or its first
/// value) and every other type's default; "true"/"false" in any letter case; enumeration members by name in
/// any letter case or by a declared number; numbers with "," read as the decimal point, spaces and
/// non-breaking spaces dropped, parsed as a single-precision float, then rounded to the nearest integer
/// (halves to even) for integer fields, which must hold the value; colours as "#RRGGBB" or "#RRGGBBAA".
///
/// Made for one import; the reader sets the place before each cell.
class CellConverter {
public:
    explicit CellConverter(SheetImportLog& log) : _log(log) {}

    SheetImportLog& Log() { return _log; }
    void SetPlace(std::string_view fileName, std::size_t line, std::size_t column);
    void SetPlaceText(std::string place) { _place = std::move(place); }
    /// "FILE:LINE:COLUMN".
    const std::string& Place() const { return _place; }

    /// Converts `text` into `field`, which takes the type's default when the text is refused.
    template <class T>
    void Convert(std::string_view text, T& field) {
        if constexpr (std::is_same_v<T, std::string>) {
            field = std::string(text);
        } else if constexpr (std::is_same_v<T, PlacedText>) {
            field = PlacedText{std::string(text), _place};
        } else {
            if (text.empty()) {
                field = EmptyValue<T>();
                return;
            }
            std::optional<T> value = Parse<T>(text);
            if (value) {
                field = std::move(*value);
                return;
            }
            field = EmptyValue<T>();
            Refuse(text, TypeText<T>(), DefaultText(field));
        }
    }

    /// Converts one piece of a list cell into a list element; false when the piece is refused (reported)
    /// and no element should be added. Records that a text may refuse have no default to add.
    template <class T>
    bool ConvertElement(std::string_view text, T& element) {
        if constexpr (OptionalTextRecord<T>) {
            std::optional<T> value = T::FromText(text);
            if (!value) {
                Refuse(text, engine::ShortTypeName<T>(), "none");
                return false;
            }
            element = std::move(*value);
            return true;
        } else {
            const std::size_t before = _log.ErrorCount();
            Convert(text, element);
            return _log.ErrorCount() == before;
        }
    }

    /// The number rule: "," as the decimal point, spaces and non-breaking spaces removed, white space around
    /// allowed, then a sign, digits with one optional point, an optional exponent. Nothing for any other
    /// text or for a value beyond the single-precision range.
    static std::optional<float> ParseFloat(std::string_view text);
    /// "true" or "false" in any letter case, white space around allowed.
    static std::optional<bool> ParseBool(std::string_view text);
    /// A whole number of at most 18 digits with an optional sign.
    static std::optional<std::int64_t> ParseWholeNumber(std::string_view text);
    /// The nearest integer (halves to even) when it lies within [low, high].
    static std::optional<std::int64_t> RoundToRange(float value, std::int64_t low, std::int64_t high);

    /// A member by name in any letter case, or by the number of a declared member.
    template <ReflectedEnum T>
    static std::optional<T> ParseEnum(std::string_view text) {
        if (std::optional<T> byName = EnumTools::Parse<T>(text)) return byName;
        if (std::optional<std::int64_t> number = ParseWholeNumber(text)) return EnumTools::FromNumber<T>(*number);
        return std::nullopt;
    }

    /// What an empty cell gives: the member named "None" (any letter case) of an enumeration when it has
    /// one, otherwise the type's default.
    template <class T>
    static T EmptyValue() {
        if constexpr (ReflectedEnum<T>) {
            if (std::optional<T> none = EnumTools::Parse<T>("none")) return *none;
        }
        return T{};
    }

private:
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(text);
        } else if constexpr (ReflectedEnum<T>) {
            return ParseEnum<T>(text);
        } else if constexpr (std::is_same_v<T, engine::Color>) {
            return engine::Color::FromHex(text);
        } else if constexpr (TotalTextRecord<T>) {
            return T::FromText(text);
        } else if constexpr (OptionalTextRecord<T>) {
            return T::FromText(text);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            const std::optional<float> number = ParseFloat(text);
            if (!number) return std::nullopt;
            return static_cast<T>(*number);
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(sizeof(T) <= 4, "sheet integers are at most 32 bits");
            const std::optional<float> number = ParseFloat(text);
            if (!number) return std::nullopt;
            const std::optional<std::int64_t> whole =
                RoundToRange(*number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            if (!whole) return std::nullopt;
            return static_cast<T>(*whole);
        } else {
            static_assert(sizeof(T) == 0, "this field type cannot be read from a sheet cell");
        }
    }

    template <class T>
    static std::string TypeText() {
        if constexpr (std::is_same_v<T, bool>) {
            return "bool";
        } else if constexpr (std::is_same_v<T, float>) {
            return "float";
        } else if constexpr (std::is_same_v<T, double>) {
            return "double";
        } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            return "byte";
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return "int";
        } else {
            return engine::ShortTypeName<T>();
        }
    }

    template <class T>
    static std::string DefaultText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (ReflectedEnum<T>) {
            return EnumName(value);
        } else if constexpr (std::is_same_v<T, engine::Color>) {
            return value.ToHex();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Numeric::ShortestText(static_cast<double>(value));
        } else {
            return "none";
        }
    }

    void Refuse(std::string_view text, const std::string& typeText, const std::string& defaultText);

    SheetImportLog& _log;
    std::string _place;
};

}  // namespace game
