#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/EnumTools.h"
#include "game/core/LogTools.h"
#include "game/texts/Language.h"

namespace game {

/// The token-to-text lookup in the current language.
///
/// A static facade: the dictionary, the current language and the language-changed event live in the
/// current `game::Context`. The dictionary is empty, and the language `None`, until `ApplyLanguage` runs
/// (a loading step, and again on every language change). A token without a text reads as itself, in the
/// caller's letter case; number suffixes rely on that to find where their list ends.
class Localization {
public:
    /// Placeholder for a value in a text.
    static constexpr std::string_view VALUE_CHAR = "##";
    /// Suffix of description tokens.
    static constexpr std::string_view DESC = "_desc";

    static Language CurrentLanguage();
    static engine::Event<>& LanguageChangedEvent();

    /// Takes the dictionary of `language` from the localization asset, then raises `LanguageChangedEvent`.
    static void ApplyLanguage(Language language);

    /// The text of `token` (looked up in lower case), or `token` itself when there is none or it is empty.
    static std::string Localized(std::string_view token);
    /// The same, with each "##" filled by the next value in turn (a value without a "##" left is ignored).
    template <class... Values>
    static std::string Localized(std::string_view token, const Values&... values) {
        return ReplaceValues(Localized(token), {LogTools::ToText(values)...});
    }
    /// `format` with every "{0}" replaced by `value`: the workbook's texts that name their one value by index.
    static std::string FillIndexed(std::string format, std::string_view value);
    /// The text of the member's name.
    template <ReflectedEnum E, class... Values>
    static std::string Localized(E token, const Values&... values) {
        return Localized(std::string_view(EnumName(token)), values...);
    }

    template <class... Values>
    static std::string LocalizedDescription(std::string_view token, const Values&... values) {
        return Localized(std::string(token) + std::string(DESC), values...);
    }
    template <ReflectedEnum E, class... Values>
    static std::string LocalizedDescription(E token, const Values&... values) {
        return Localized(ToDescriptionToken(token), values...);
    }

    /// The member's name followed by "_desc".
    template <ReflectedEnum E>
    static std::string ToDescriptionToken(E token) {
        return EnumName(token) + std::string(DESC);
    }

    /// Replaces, for each value in order, the first "##" after the previous replacement by the value.
    static std::string ReplaceValues(std::string localized, const std::vector<std::string>& values);

    /// The current dictionary (lower-case token to text), for tools and tests.
    static const std::map<std::string, std::string>& Dictionary();
};

}  // namespace game
