#pragma once

#include <array>
#include <string_view>

#include "game/numbers/SheetSchema.h"
#include "game/numbers/ValuesImporter.h"
#include "game/state/LocalizationData.h"
#include "game/state/LocalizationsContainer.h"

namespace game {

// What the localization sheets may fill: each sheet is a token column followed by one text per language,
// Russian first, then English.

/// The number of languages: one text cell each.
inline constexpr std::size_t LOCALIZATION_LANGUAGE_COUNT = 2;

template <>
struct SheetSchema<LocalizationData> {
    static constexpr std::array<SheetField<LocalizationData>, 2> FIELDS{{
        ScalarField<LocalizationData, &LocalizationData::Token>("Token"),
        RepeatedField<LocalizationData, &LocalizationData::Translations>("Translations", LOCALIZATION_LANGUAGE_COUNT,
                                                                         false),
    }};
};

template <>
struct SheetTarget<LocalizationsContainer> {
    static constexpr std::array<SheetTableField<LocalizationsContainer>, 3> TABLES{{
        RecordsTable<LocalizationsContainer, &LocalizationsContainer::Localization>("Localization"),
        RecordsTable<LocalizationsContainer, &LocalizationsContainer::Exp>("Exp"),
        RecordsTable<LocalizationsContainer, &LocalizationsContainer::Tutorial>("Tutorial"),
    }};
    static constexpr std::array<SheetField<LocalizationsContainer>, 0> CONSTANTS{};
    static constexpr std::string_view CONSTANTS_SHEET = {};
};

/// Fills `texts` from the localization workbook; returns the number of sheets applied.
int ImportLocalizationSheets(LocalizationsContainer& texts, const Workbook& book, CellConverter& converter);

}  // namespace game
