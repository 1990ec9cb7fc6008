/*
 * Answers text lookups from the loaded list of tokens and normalises that list at import. The
 * static calls fetch the asset through the provider kept in the current context, then hand over to
 * a member that scans `Localization`. `OnParsed` lower-cases the tokens, and `Find` compares
 * exactly, so after import a token asked for in capitals is not found and comes back unchanged.
 */
#include "game/texts/LocalizationsContainer.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/core/EnumTools.h"

namespace game {

namespace localizations_detail {

struct ProviderSlot {
    LocalizationsContainer::Provider provider;
};

void WarnDuplicate(const std::string& token) {
    engine::Log::Warning("\"" + token + "\" token already exists in localization");
}

// The text at the language's index, or nothing when the entry has none there.
const std::string* TextAt(const LocalizationData& entry, Language language) {
    // Compared as signed numbers, so a negative language value is rejected instead of turning into
    // a huge index.
    const auto index = static_cast<std::int64_t>(language);
    if (index < 0 || index >= static_cast<std::int64_t>(entry.Translations.size())) return nullptr;
    return &entry.Translations[static_cast<std::size_t>(index)];
}

}  // namespace localizations_detail

void LocalizationsContainer::SetProvider(Provider provider) {
    Context::Current().Get<localizations_detail::ProviderSlot>().provider = std::move(provider);
}

std::shared_ptr<const LocalizationsContainer> LocalizationsContainer::Instance() {
    const auto& slot = Context::Current().Get<localizations_detail::ProviderSlot>();
    // Calling an empty `std::function` throws, so the slot is tested first.
    return slot.provider ? slot.provider() : nullptr;
}

std::map<std::string, std::string> LocalizationsContainer::GetDictionary(Language language) {
    const auto container = Instance();
    return container ? container->BuildDictionary(language) : std::map<std::string, std::string>{};
}

std::string LocalizationsContainer::Get(std::string_view token, Language language) {
    // The shared pointer keeps the asset alive until the text has been copied out.
    const auto container = Instance();
    return container ? container->Find(token, language) : std::string(token);
}

std::map<std::string, std::string> LocalizationsContainer::BuildDictionary(Language language) const {
    std::map<std::string, std::string> dictionary;
    if (language == Language::None) return dictionary;
    for (const LocalizationData& entry : Localization) {
        std::string key = EnumTools::ToLowerAscii(entry.Token);
        // Tested on the lower-cased key, so "Play" and "play" collide. A repeat is skipped before
        // its text is looked up and gives one warning, not two.
        if (dictionary.count(key) != 0) {
            localizations_detail::WarnDuplicate(entry.Token);
            continue;
        }
        const std::string* text = localizations_detail::TextAt(entry, language);
        if (text == nullptr) {
            engine::Log::Warning("\"" + entry.Token + "\" token has no text for language " + EnumName(language));
        }
        dictionary.emplace(std::move(key), text != nullptr ? *text : std::string());
    }
    return dictionary;
}

// The first entry with the token decides, even when it has no text in that language. An empty text
// is returned empty; the token stands in only when the index is out of range.
std::string LocalizationsContainer::Find(std::string_view token, Language language) const {
    for (const LocalizationData& entry : Localization) {
        if (entry.Token != token) continue;
        const std::string* text = localizations_detail::TextAt(entry, language);
        return text != nullptr ? *text : std::string(token);
    }
    return std::string(token);
}

void LocalizationsContainer::OnParsed() {
    int largest = 0;
    for (Language language : EnumTools::GetValues<Language>(false)) {
        if (language != Language::None && static_cast<int>(language) > largest) largest = static_cast<int>(language);
    }
    // The languages serve as indexes, so the highest value plus one is the length needed: with Ru
    // at 0 and En at 1, each entry gets 2 texts.
    const auto textCount = static_cast<std::size_t>(largest) + 1;
    std::set<std::string> seen;
    for (LocalizationData& entry : Localization) {
        entry.Token = EnumTools::ToLowerAscii(entry.Token);
        if (!seen.insert(entry.Token).second) {
            localizations_detail::WarnDuplicate(entry.Token);
            continue;
        }
        // Grows short lists only: a sheet with more columns than languages keeps its extra texts.
        while (entry.Translations.size() < textCount)
            entry.Translations.emplace_back();
        // Comes after the padding, so this entry has its full number of texts, though they may be
        // blank.
        if (entry.Token == "empty") continue;
        for (std::string& text : entry.Translations) {
            if (text.empty()) text = entry.Token;
        }
    }
}

}  // namespace game
