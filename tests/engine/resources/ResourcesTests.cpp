/*
 * Tests how Resources turns a type and a path into assets, and how it reads text files. Providers
 * are registered for a type; Load asks them one after another until one answers, LoadAll joins the
 * lists they return, and ReadText looks on disk under the assets root. All three check the path
 * first, so a refused one reaches no provider. Many of the providers here are lambdas that write
 * down what they were asked, which lets a test check the calls as well as the results.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace resources_tests {

namespace fs = std::filesystem;
using engine::Resources;

// Providers are chosen by the C++ type alone, so plain structs with no engine base will do.
struct Sprite {
    std::string name;
};
struct Street {
    int id = 0;
};

// What counts is the whole segment between slashes: "." and ".." are refused, while "a..b" and
// ".hidden" pass. A leading, doubled or trailing slash leaves an empty segment and is refused too,
// as are backslashes, a NUL and a newline.
TEST(Resources, PathsThatCouldLeaveTheAssetsFolderAreRefusedBeforeAnyProviderIsAsked) {
    struct Case {
        // A std::string, so that a path can contain a NUL. That row gives its length, 9; a bare
        // literal would end at the NUL and leave "Items/a", which is acceptable.
        std::string path;
        bool accepted;
    };
    const Case cases[] = {
        {"GameBalance", true},
        {"Maps/loc-1", true},
        {"Items/Knife.png", true},
        {"a..b/c..", true},
        {".hidden/x", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../x", false},
        {"Items/../../x", false},
        {"Items/..", false},
        {".", false},
        {"./Items", false},
        {"Items/./x", false},
        {"Items\\x", false},
        {"..\\x", false},
        {"Items//x", false},
        {"Items/", false},
        {std::string("Items/a\0b", 9), false},
        {"Items/a\nb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.path + "\"");
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);
        Resources resources;
        std::vector<std::string> asked;
        resources.RegisterProvider<Sprite>([&](std::string_view path) {
            asked.emplace_back(path);
            return std::make_shared<Sprite>(Sprite{std::string(path)});
        });
        resources.RegisterFolderProvider<Sprite>([&](std::string_view folder) {
            asked.emplace_back(folder);
            return std::vector<std::shared_ptr<Sprite>>{std::make_shared<Sprite>()};
        });
        EXPECT_EQ(Resources::IsSafeRelativePath(c.path), c.accepted);
        EXPECT_EQ(resources.Load<Sprite>(c.path) != nullptr, c.accepted);
        EXPECT_EQ(resources.LoadAll<Sprite>(c.path).size(), c.accepted ? 1u : 0u);
        // False in each row: the accepted paths name no text file, and a missing file logs no
        // error.
        EXPECT_EQ(resources.ReadText(c.path).has_value(), false);
        // An accepted path is asked for twice, once by Load and once by LoadAll.
        EXPECT_EQ(asked.size(), c.accepted ? 2u : 0u);
        // Load, LoadAll and ReadText log one error each for a refused path; IsSafeRelativePath
        // itself logs nothing.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.accepted ? 0u : 3u);
    }
}

TEST(Resources, ProvidersOfTheTypeAreAskedInRegistrationOrderUntilOneAnswers) {
    Resources resources;
    std::vector<std::string> asked;
    resources.RegisterProvider<Street>([&](std::string_view path) -> std::shared_ptr<Street> {
        asked.push_back("first " + std::string(path));
        return path == "Maps/loc-1" ? std::make_shared<Street>(Street{1}) : nullptr;
    });
    resources.RegisterProvider<Sprite>([&](std::string_view path) -> std::shared_ptr<Sprite> {
        asked.push_back("sprite " + std::string(path));
        return std::make_shared<Sprite>();
    });
    resources.RegisterProvider<Street>([&](std::string_view path) -> std::shared_ptr<Street> {
        asked.push_back("second " + std::string(path));
        return std::make_shared<Street>(Street{2});
    });

    EXPECT_EQ(resources.Load<Street>("Maps/loc-1")->id, 1);
    EXPECT_EQ(resources.Load<Street>("Maps/loc-2")->id, 2);
    // For loc-1 the first provider answers and the second is not asked; for loc-2 its null passes
    // the question on. The Sprite provider leaves no entry, as it belongs to another type.
    EXPECT_EQ(asked, (std::vector<std::string>{"first Maps/loc-1", "first Maps/loc-2", "second Maps/loc-2"}));
    // A type nobody provides is simply missing.
    EXPECT_EQ(resources.Load<int>("Maps/loc-1"), nullptr);
}

TEST(Resources, AMissingAssetIsNullAndALaterLoadMaySucceed) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    Resources resources;
    std::shared_ptr<Sprite> built;
    // Captures `built` by reference, so filling it later changes the answer. The two misses before
    // that show that a null result is not remembered.
    resources.RegisterProvider<Sprite>([&](std::string_view) { return built; });
    EXPECT_EQ(resources.Load<Sprite>("Prefabs"), nullptr);
    EXPECT_EQ(resources.Load<Sprite>("Prefabs"), nullptr);
    built = std::make_shared<Sprite>(Sprite{"ready"});
    EXPECT_EQ(resources.Load<Sprite>("Prefabs"), built);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Resources, FolderLoadsJoinTheProvidersListsInOrder) {
    Resources resources;
    // The null between b and a has to be dropped, and b stays ahead of a: the lists are joined as
    // they come, not sorted.
    resources.RegisterFolderProvider<Sprite>([](std::string_view folder) {
        std::vector<std::shared_ptr<Sprite>> list;
        if (folder == "Items")
            list = {std::make_shared<Sprite>(Sprite{"b"}), nullptr, std::make_shared<Sprite>(Sprite{"a"})};
        return list;
    });
    resources.RegisterFolderProvider<Sprite>(
        [](std::string_view) { return std::vector<std::shared_ptr<Sprite>>{std::make_shared<Sprite>(Sprite{"c"})}; });
    std::vector<std::string> names;
    for (const auto& sprite : resources.LoadAll<Sprite>("Items"))
        names.push_back(sprite->name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
    // The first provider's list is empty for this folder, so just "c" from the second remains.
    EXPECT_EQ(resources.LoadAll<Sprite>("Avatars").size(), 1u);
    EXPECT_TRUE(resources.LoadAll<Street>("Items").empty());
}

TEST(Resources, TextFilesAreReadFromUnderTheAssetsRoot) {
    // The process id keeps test runs side by side out of each other's folder; leftovers under the
    // same id are cleared first.
    const fs::path root = fs::temp_directory_path() / ("ua-resources-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "maps");
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // read. Binary mode and the two-byte character check that text comes back byte for byte.
    std::ofstream(root / "maps" / "loc-1.json", std::ios::binary) << "{\"id\":1}\n\xc3\xa9";
    // A folder with a file's name: it exists, so a test for existence alone would not turn it
    // away.
    fs::create_directories(root / "folder.json");

    Resources resources;
    resources.SetAssetsRoot(root.string());
    EXPECT_EQ(resources.ReadText("maps/loc-1.json"), std::optional<std::string>("{\"id\":1}\n\xc3\xa9"));
    EXPECT_EQ(resources.ReadText("maps/loc-2.json"), std::nullopt);
    EXPECT_EQ(resources.ReadText("folder.json"), std::nullopt);
    resources.SetAssetsRoot(root.string() + "/");
    EXPECT_TRUE(resources.ReadText("maps/loc-1.json").has_value());
    fs::remove_all(root);
}

}  // namespace resources_tests
