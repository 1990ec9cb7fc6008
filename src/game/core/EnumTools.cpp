/*
 * Compares and lowercases text byte by byte, changing only the letters A to Z, so the result does
 * not depend on the locale.
 */
#include "game/core/EnumTools.h"

namespace game {

namespace enum_tools_detail {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace enum_tools_detail

bool EnumTools::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Unequal lengths must leave here, because the loop indexes b by the size of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (enum_tools_detail::LowerAscii(a[i]) != enum_tools_detail::LowerAscii(b[i])) return false;
    }
    return true;
}

std::string EnumTools::ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = enum_tools_detail::LowerAscii(c);
    return lower;
}

}  // namespace game
