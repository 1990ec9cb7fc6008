#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/numbers/SheetSchema.h"
#include "game/numbers/ValuesImporter.h"
#include "game/texts/LocalizationData.h"
#include "game/texts/LocalizationsContainer.h"

namespace game {

// What the localization sheets may fill: each sheet is a token column followed by one text per language,
// Russian first, then English.

/// The number of languages: one text cell each.
inline constexpr std::size_t LOCALIZATION_LANGUAGE_COUNT = 2;

/// A text as a workbook cell writes it: a cell cannot hold a line break of its own, so "\n" stands for one,
/// and "\\" for a backslash; any other backslash is kept as written.
std::string DecodeSheetText(std::string_view cell);

/// The text cells of an entry, one per language, each decoded.
constexpr SheetField<LocalizationData> TranslationsField() {
    SheetField<LocalizationData> field = RepeatedField<LocalizationData, &LocalizationData::Translations>(
        "Translations", LOCALIZATION_LANGUAGE_COUNT, false);
    field.Apply = [](LocalizationData& record, std::string_view text, CellConverter&) {
        record.Translations.push_back(DecodeSheetText(text));
    };
    return field;
}

template <>
struct SheetSchema<LocalizationData> {
    static constexpr std::array<SheetField<LocalizationData>, 2> FIELDS{{
        ScalarField<LocalizationData, &LocalizationData::Token>("Token"),
        TranslationsField(),
    }};
};

template <>
struct SheetTarget<LocalizationsContainer> {
    static constexpr auto TABLES = SheetTablesOf<LocalizationsContainer>();
    static constexpr std::array<SheetField<LocalizationsContainer>, 0> CONSTANTS{};
    static constexpr std::string_view CONSTANTS_SHEET = {};
};

/// Fills `texts` from the localization workbook; returns the number of sheets applied.
int ImportLocalizationSheets(LocalizationsContainer& texts, const Workbook& book, CellConverter& converter);

}  // namespace game
