#pragma once

// What the runner's tests share: a fresh folder per test, files written and read whole, the runner started
// as `undead-avenue-cli sim` at a fixed wall clock and seed, and JSON read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "undead-avenue-cli/SimRunner.h"

namespace runner_kit {

namespace fs = std::filesystem;

/// A fresh folder for the running test, removed afterwards.
struct TempDir {
    TempDir() {
        static int counter = 0;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() / ("ua-runner-" + std::string(test->test_suite_name()) + "-" + test->name() +
                                            "-" + std::to_string(++counter));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

inline void Write(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

inline std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The first frame's wall clock of every run started by `Sim`.
constexpr const char* START = "2025-01-01T12:00:00";

/// `undead-avenue-cli sim ARGS` at the fixed clock and seed, quiet; returns the exit code.
inline int Sim(std::vector<std::string> args) {
    args.insert(args.end(), {"--now", START, "--seed", "1", "--quiet"});
    return cli::SimMain(args, "assets");
}

inline engine::JsonValue ReadJson(const std::string& file) {
    std::string error;
    std::optional<engine::JsonValue> json = engine::JsonValue::Parse(Read(file), &error);
    EXPECT_TRUE(json) << file << ": " << error;
    return json.value_or(engine::JsonValue());
}

/// Every line of a JSON-lines file, parsed.
inline std::vector<engine::JsonValue> ReadJsonLines(const std::string& file) {
    std::vector<engine::JsonValue> lines;
    std::istringstream text(Read(file));
    std::string line;
    while (std::getline(text, line)) {
        std::string error;
        std::optional<engine::JsonValue> json = engine::JsonValue::Parse(line, &error);
        EXPECT_TRUE(json) << file << ": " << error << " in " << line;
        if (json) lines.push_back(std::move(*json));
    }
    return lines;
}

}  // namespace runner_kit
