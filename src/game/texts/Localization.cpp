/*
 * Turns a token into finished text: a lookup in the applied language's dictionary, then
 * placeholders filled on a copy. Each call that needs the dictionary, language or event fetches
 * them through `State`, so the three change together with the current context.
 */
#include "game/texts/Localization.h"

#include <utility>

#include "game/core/Context.h"
#include "game/texts/LocalizationsContainer.h"

namespace game {

namespace localization_detail {

struct LocalizationState {
    std::map<std::string, std::string> dictionary;
    Language currentLanguage = Language::None;
    engine::Event<> languageChangedEvent;
};

LocalizationState& State() {
    return Context::Current().Get<LocalizationState>();
}

}  // namespace localization_detail

Language Localization::CurrentLanguage() {
    return localization_detail::State().currentLanguage;
}

engine::Event<>& Localization::LanguageChangedEvent() {
    return localization_detail::State().languageChangedEvent;
}

void Localization::ApplyLanguage(Language language) {
    localization_detail::LocalizationState& state = localization_detail::State();
    state.currentLanguage = language;
    state.dictionary = LocalizationsContainer::GetDictionary(language);
    // Raised last, so listeners that look up texts already get the new language. Applying the same
    // language again reloads and raises too.
    state.languageChangedEvent.Invoke();
}

std::string Localization::Localized(std::string_view token) {
    const auto& dictionary = localization_detail::State().dictionary;
    // Only the token is lowered here, so a dictionary key with capitals would never be found.
    const auto found = dictionary.find(EnumTools::ToLowerAscii(token));
    if (found != dictionary.end() && !found->second.empty()) return found->second;
    return std::string(token);
}

std::string Localization::FillIndexed(std::string format, std::string_view value) {
    static constexpr std::string_view HOLE = "{0}";
    // Resumes after the inserted text, so a value that itself contains "{0}" can't loop forever.
    for (std::size_t at = format.find(HOLE); at != std::string::npos; at = format.find(HOLE, at + value.size()))
        format.replace(at, HOLE.size(), value);
    return format;
}

std::string Localization::ReplaceValues(std::string localized, const std::vector<std::string>& values) {
    std::size_t from = 0;
    // "## of ##" with 3 and 5 gives "3 of 5"; with 3 alone, the second "##" stays.
    for (const std::string& value : values) {
        const std::size_t at = localized.find(VALUE_CHAR, from);
        if (at == std::string::npos) break;
        localized.replace(at, VALUE_CHAR.size(), value);
        // Searching on after the inserted value keeps a "##" inside a value from being filled.
        from = at + value.size();
    }
    return localized;
}

// Refers to the live dictionary, whose contents the next `ApplyLanguage` replaces.
const std::map<std::string, std::string>& Localization::Dictionary() {
    return localization_detail::State().dictionary;
}

}  // namespace game
