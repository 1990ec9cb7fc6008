#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/PreferenceFile.h"
#include "game/core/TestContext.h"
#include "game/state/GameSave.h"
#include "game/state/save/CitySnapshot.h"

namespace game_test {

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// What a restart finds in a data folder, read without changing it: `prefs.json` and each backup file there read
/// as preference files, and the save each holds is a whole snapshot. A backup whose bytes are `damagedBackup` (a
/// damaged copy a test put there that the game has not kept aside yet) is left out.
inline ::testing::AssertionResult SavesReadIn(const std::filesystem::path& folder,
                                              const std::string& damagedBackup = {}) {
    using Status = engine::PreferenceFileReading::Status;
    for (const char* name : {engine::FilePreferenceMedium::FILE_NAME, engine::FilePreferenceMedium::BACKUP_FILE_NAME,
                             engine::FilePreferenceMedium::OLDER_BACKUP_FILE_NAME}) {
        const engine::PreferenceFile file(folder.string(), name);
        const bool main = std::string(name) == engine::FilePreferenceMedium::FILE_NAME;
        if (!main && !damagedBackup.empty() && FileBytes(file.Path()) == damagedBackup) continue;
        const engine::PreferenceFileReading reading = file.Read();
        if (reading.status == Status::Missing) continue;
        if (reading.status != Status::Read) return ::testing::AssertionFailure() << reading.problem;
        bool holdsSave = false;
        for (const auto& [key, value] : reading.entries) {
            if (key != game::GameSave::KEY) continue;
            holdsSave = true;
            TestContext t;
            std::string error;
            if (game::CitySnapshot::Read(value, engine::DateTime{2025, 1, 1, 12, 0, 0.0}, &error) == nullptr)
                return ::testing::AssertionFailure() << "the save in " << name << " does not read: " << error;
        }
        if (!main && !holdsSave) return ::testing::AssertionFailure() << name << " holds no save";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace game_test
