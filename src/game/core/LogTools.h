#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/core/EnumTools.h"
#include "game/core/Numeric.h"

namespace game {

namespace log_tools_detail {

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::weak_ptr<T>> : std::false_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept PointerLike = (std::is_pointer_v<T> && !TextLike<T>) || IsSmartPointer<T>::value || IsOptional<T>::value;

template <class T>
concept Collection = !TextLike<T> && requires(const T& c) {
    c.begin();
    c.end();
};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

}  // namespace log_tools_detail

/// Turns values and collections into the texts the game writes into its log and into localized texts.
///
/// Stateless. C++ has no portable type names, so a collection's printed type and element names are given
/// by the caller. A value prints as: a text as itself, a number in its shortest form, an enumeration member
/// by name, a record through its `ToString()`, an empty pointer as "null".
class LogTools {
public:
    template <class T>
    static std::string ToText(const T& value) {
        using namespace log_tools_detail;
        if constexpr (TextLike<T>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Numeric::ShortestText(static_cast<double>(value));
        } else if constexpr (ReflectedEnum<T>) {
            return EnumName(value);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::int64_t>(EnumTools::ToUnderlying(value)));
        } else if constexpr (IsVariant<T>::value) {
            return std::visit([](const auto& alternative) { return ToText(alternative); }, value);
        } else if constexpr (PointerLike<T>) {
            return value ? ToText(*value) : std::string("null");
        } else if constexpr (HasToString<T>) {
            return value.ToString();
        } else if constexpr (Collection<T>) {
            return ToCollectionString(value, false);
        } else {
            static_assert(sizeof(T) == 0, "this type has no text form: give it a ToString()");
        }
    }

    /// "{a, b}" of the elements that are not empty pointers; with `addCollectionName` preceded by the type
    /// name, " of " and the element name (unless the type name already holds it) and ": ". A collection
    /// without any such element reads "Empty " + type name (+ " of " + element name).
    template <class C>
    static std::string ToCollectionString(const C& collection, bool addCollectionName,
                                          std::string_view collectionName = "List", std::string_view elementName = {}) {
        std::string items;
        bool any = false;
        for (const auto& element : collection) {
            if constexpr (log_tools_detail::PointerLike<std::decay_t<decltype(element)>>) {
                if (!element) continue;
            }
            if (any) items += ", ";
            items += ToText(element);
            any = true;
        }
        if (!any) {
            std::string text = "Empty " + std::string(collectionName);
            if (!elementName.empty()) text += " of " + std::string(elementName);
            return text;
        }
        std::string text;
        if (addCollectionName) {
            text += collectionName;
            if (!elementName.empty() && collectionName.find(elementName) == std::string_view::npos) {
                text += " of ";
                text += elementName;
            }
            text += ": ";
        }
        return text + "{" + items + "}";
    }

    /// A text is returned unchanged.
    static std::string ParseIfEnumerable(std::string_view message) { return std::string(message); }

    /// A collection becomes its collection text; any other value its plain text.
    template <class T>
    static std::string ParseIfEnumerable(const T& message, bool addCollectionName,
                                         std::string_view collectionName = "List", std::string_view elementName = {}) {
        if constexpr (log_tools_detail::Collection<T>) {
            return ToCollectionString(message, addCollectionName, collectionName, elementName);
        } else {
            return ToText(message);
        }
    }
};

}  // namespace game
