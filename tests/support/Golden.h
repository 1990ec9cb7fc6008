#pragma once

// Golden files: a text the code produces, pinned under tests/golden so that a change shows up as a reviewed
// diff instead of an edit to a list copied into a test. With UA_UPDATE_GOLDEN set the test writes the file
// instead of comparing (see tests/golden/README.md).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace golden {

/// The source tree's tests/golden folder, found from UA_FIXTURES (tests/fixtures, set by ctest); empty without it.
inline std::filesystem::path Folder() {
    const char* fixtures = std::getenv("UA_FIXTURES");
    return fixtures != nullptr ? std::filesystem::path(fixtures).parent_path() / "golden" : std::filesystem::path();
}

/// Names one a line, under a `# title` line when a title is given: the form of the field-list goldens.
inline std::string Lines(const std::vector<std::string>& names, const std::string& title = "") {
    std::string text = title.empty() ? "" : "# " + title + "\n";
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

/// Compares `text` with the golden file `name` (a path under tests/golden), or writes the file when
/// UA_UPDATE_GOLDEN is set. A failure names the file and the command that takes it again.
inline void ExpectMatches(const std::string& name, const std::string& text) {
    const std::filesystem::path folder = Folder();
    ASSERT_FALSE(folder.empty()) << "UA_FIXTURES is not set: run the test through ctest";
    const std::filesystem::path file = folder / name;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string retake = std::string("if the change is meant, take it again with UA_UPDATE_GOLDEN=1 ctest ") +
                               "--test-dir build/debug -R '" + test->test_suite_name() + "." + test->name() +
                               "$' and review the diff (tests/golden/README.md)";
    if (std::getenv("UA_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file.string() << " is missing; " << retake;
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << file.string() << " differs from what the code gives; " << retake;
}

}  // namespace golden
