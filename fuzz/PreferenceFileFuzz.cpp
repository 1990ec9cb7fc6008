// Any bytes found as the preference file: the store opens (empty and with the file kept aside when it is
// damaged), never loses the bytes, and what it then saves reads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/DateTime.h"

namespace {

// The process id keeps fuzzers running side by side out of each other's folder. The path is worked
// out once and reused for every input.
std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ua-prefs-fuzz-" + std::to_string(::getpid()));
    return folder;
}

// A constant clock, so that a run depends on the input bytes and not on the time of day.
engine::DateTime FixedNow() {
    return engine::DateTime{2025, 1, 1, 12, 0, 0.0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    const std::filesystem::path folder = Folder();
    // Clears what the previous input left behind, including a damaged file that was kept aside.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the stream, which puts the bytes on disk before the medium opens
        // the file.
        std::ofstream out(folder / "prefs.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    engine::FilePreferenceMedium medium(folder.string(), &FixedNow);
    engine::PreferenceStore store(medium);
    if (store.StartedDamaged()) {
        std::ifstream kept(folder / store.DamagedFileName(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        if (bytes != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
    }
    // Saving has to work after a damaged start as well, so this step is shared by both cases.
    store.SetString("fuzz", "value");
    if (!store.Save()) std::abort();

    // A second medium and store read the folder afresh, so the comparison goes through the file
    // and not through the first store's memory.
    engine::FilePreferenceMedium again(folder.string(), &FixedNow);
    engine::PreferenceStore reopened(again);
    if (reopened.StartedDamaged() || reopened.Keys() != store.Keys()) std::abort();
    for (const std::string& key : store.Keys()) {
        if (reopened.GetString(key) != store.GetString(key)) std::abort();
    }
    return 0;
}
