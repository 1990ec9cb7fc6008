#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/storage/FieldList.h"
#include "game/texts/Language.h"
#include "game/texts/LocalizationData.h"

namespace game {

/// The localization asset: every text token with its translations. Only `Localization` is looked up;
/// `Exp` and `Tutorial` are carried for the workbook they are imported from.
///
/// A read-only data asset after loading. The static lookups ask for the loaded instance through a
/// provider function registered in the current `game::Context` (`SetProvider`), so whoever owns the asset
/// decides how it is loaded; with no provider, or none loaded, every token reads as missing.
/// `OnParsed` runs once when the asset is imported from its sheet.
class LocalizationsContainer {
public:
    using Provider = std::function<std::shared_ptr<const LocalizationsContainer>()>;

    std::vector<LocalizationData> Localization;
    std::vector<LocalizationData> Exp;
    std::vector<LocalizationData> Tutorial;

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field<&LocalizationsContainer::Localization>("Localization"),
            engine::Field<&LocalizationsContainer::Exp>("Exp"),
            engine::Field<&LocalizationsContainer::Tutorial>("Tutorial"),
        };
    }

    static void SetProvider(Provider provider);
    /// The loaded asset, or null when there is none.
    static std::shared_ptr<const LocalizationsContainer> Instance();

    /// The loaded asset's lookup for `language` (empty without an asset); see `BuildDictionary`.
    static std::map<std::string, std::string> GetDictionary(Language language);
    /// The loaded asset's text of `token` (matched exactly) in `language`, or `token` itself.
    static std::string Get(std::string_view token, Language language);

    /// Maps each lower-cased token to its text in `language`, entries in order. A token seen before is
    /// skipped with a warning, so the first entry wins; an entry without a text in that language maps to
    /// an empty text (which the lookup treats as missing).
    std::map<std::string, std::string> BuildDictionary(Language language) const;
    std::string Find(std::string_view token, Language language) const;

    /// The import hook: lower-cases every token, gives each entry one text per language (missing texts
    /// appended empty, extra columns kept), and fills empty texts with the token itself, except for the
    /// token "empty". A repeated token is warned about and left as it is.
    void OnParsed();
};

}  // namespace game
