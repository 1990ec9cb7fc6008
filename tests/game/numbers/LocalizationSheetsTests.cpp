/*
 * Checks that a backslash followed by n in a localization cell becomes a real line break. Workbook
 * writes the cells to tab-separated files in a temporary folder, SheetImporter reads that folder
 * into a LocalizationsContainer through a SheetAsset, and the asset is finally written out as JSON
 * to see that the break survives.
 */
#include "game/numbers/LocalizationSheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/numbers/SheetAsset.h"
#include "game/numbers/SheetImportLog.h"
#include "game/numbers/SheetImporter.h"
#include "game/texts/LocalizationsContainer.h"

namespace localization_sheets_tests {

namespace fs = std::filesystem;

/// A localization workbook in a fresh temporary folder: the texts sheet with one row per given pair of
/// cells, and the header-only sheet the import needs to finish the entries.
struct Workbook {
    fs::path folder;

    // The folder is named after the running test, so this has to be called from inside one.
    // Anything left there by an interrupted run is removed first.
    explicit Workbook(const std::vector<std::pair<std::string, std::string>>& rows) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / (std::string("ua-texts-") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Binary mode keeps line ends as a bare newline on Windows too.
        std::ofstream texts(folder / "Localization.csv", std::ios::binary);
        texts << "Token\tTranslations\n";
        int line = 0;
        for (const auto& [russian, english] : rows)
            texts << "t" << ++line << "\t" << russian << "\t" << english << "\n";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the import starts.
        std::ofstream(folder / "Exp.csv", std::ios::binary) << "Token\tTranslations\n";
    }
    ~Workbook() {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program if it left a destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

TEST(LocalizationSheets, ABackslashNInATextCellIsImportedAsALineBreak) {
    struct Case {
        const char* cell;  // as written in the sheet
        const char* text;  // as the game shows it
    };
    // C++ doubles every backslash here, so the fourth cell holds two backslashes and an n, and the
    // game gets one backslash and an n. A backslash before any other letter, as in \games, or at
    // the end of the cell stays as it is.
    const Case cases[] = {
        {"Buy new car\\n## <sprite name=Soft>", "Buy new car\n## <sprite name=Soft>"},
        {"one\\ntwo\\nthree", "one\ntwo\nthree"},
        {"\\nfirst", "\nfirst"},
        {"a doubled backslash \\\\n stays a backslash", "a doubled backslash \\n stays a backslash"},
        {"C:\\games\\avenue", "C:\\games\\avenue"},
        {"ends with a backslash\\", "ends with a backslash\\"},
        {"no escape at all", "no escape at all"},
    };
    std::vector<std::pair<std::string, std::string>> rows;
    // The Russian column holds the same cell behind a prefix, so both translations go through the
    // conversion.
    for (const Case& c : cases)
        rows.emplace_back(std::string("Текст ") + c.cell, c.cell);
    Workbook book(rows);

    game_test::TestContext t;
    game::LocalizationsContainer texts;
    game::SheetAsset<game::LocalizationsContainer> target("LocalizationsContainer", texts);
    game::SheetImportLog log;
    // The expected 2 matches the two sheets that Workbook writes.
    EXPECT_EQ(game::SheetImporter::ParseCSVToObject(target, book.folder, "localization", log), 2);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.WarningCount(), 0u);
    ASSERT_EQ(texts.Localization.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::vector<std::string>& translations = texts.Localization[i].Translations;
        ASSERT_EQ(translations.size(), 2u) << cases[i].cell;
        EXPECT_EQ(translations[0], std::string("Текст ") + cases[i].text) << cases[i].cell;
        EXPECT_EQ(translations[1], cases[i].text) << cases[i].cell;
    }
    // The written asset keeps the line break, escaped as JSON escapes it.
    const std::string json = target.ToJsonText();
    EXPECT_NE(json.find("\"Buy new car\\n## <sprite name=Soft>\""), std::string::npos) << json;
}

}  // namespace localization_sheets_tests
