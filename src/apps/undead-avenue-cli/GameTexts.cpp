/*
 * Gives command-line tools the game's number, time and token texts without a session. Load
 * registers the localization asset in an engine and context of its own, then sets the provider,
 * the language and the number suffixes in that order. The other methods make that same context
 * current before they call the game's static text functions.
 */
#include "GameTexts.h"

#include "game/core/SingletonAsset.h"
#include "game/numbers/PrettyPrint.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"
#include "game/texts/LocalizationsContainer.h"
#include "game/texts/TimeAndValuesDrawer.h"

namespace cli {

std::unique_ptr<GameTexts> GameTexts::Load(const std::string& assetsDir, std::string* error) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<GameTexts> texts(new GameTexts());
    texts->_engine.Assets().SetAssetsRoot(assetsDir);
    // Declared after texts, so on a failed load the scope ends before the context it refers to is
    // destroyed.
    game::ContextScope scope(texts->_context);
    // As a session loads them: the asset by its type name, looked up through the context's provider.
    game::RegisterJsonAsset<game::LocalizationsContainer>(texts->_engine.Assets());
    if (!game::SingletonAsset<game::LocalizationsContainer>::Instance()) {
        if (error != nullptr) *error = "no localization that reads in " + assetsDir;
        return nullptr;
    }
    game::LocalizationsContainer::SetProvider(
        [] { return game::SingletonAsset<game::LocalizationsContainer>::Instance(); });
    // A new game speaks English until the player picks another language.
    game::Localization::ApplyLanguage(game::Language::En);
    // Takes the suffixes from the localization, so it comes after the provider and the language
    // are set.
    game::PrettyPrint::Init();
    return texts;
}

std::string GameTexts::Number(double value) {
    game::ContextScope scope(_context);
    return game::PrettyPrint::ToFormattedString(value, "0.##");
}

std::string GameTexts::Time(double seconds, int parts) {
    game::ContextScope scope(_context);
    return game::TimeAndValuesDrawer::GetTimeStr(static_cast<float>(seconds), parts, false);
}

std::string GameTexts::Localized(std::string_view token) {
    game::ContextScope scope(_context);
    return game::Localization::Localized(token);
}

}  // namespace cli
