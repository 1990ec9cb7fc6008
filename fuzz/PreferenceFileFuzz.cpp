// Any bytes found as the preference file: the store opens (empty and with the file kept aside when it is damaged),
// never loses the bytes, and what it then saves reads back the same.
//
// The files are the preference file's own reads, writes and renames on a data folder held in memory, so a run
// costs no disk sync.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SilentLog.h"
#include "engine/storage/FilePreferenceMedium.h"
#include "engine/storage/MemoryPreferenceDisk.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/DateTime.h"

namespace {

constexpr const char* FOLDER = "/data";

// A constant clock, so that a run depends on the input bytes and not on the time of day.
engine::DateTime FixedNow() {
    return engine::DateTime{2025, 1, 1, 12, 0, 0.0};
}

std::string InFolder(const std::string& name) {
    return std::string(FOLDER) + "/" + name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_kit::SilentLog silent;
    const std::string found(reinterpret_cast<const char*>(data), size);
    engine::MemoryPreferenceDisk disk;
    disk.Put(InFolder(engine::FilePreferenceMedium::FILE_NAME), found);

    engine::FilePreferenceMedium medium(FOLDER, &FixedNow, &disk);
    engine::PreferenceStore store(medium);
    if (store.StartedDamaged()) {
        // Kept aside as it was found, and nothing else is left in the folder but the copy.
        const std::string* kept = disk.Find(InFolder(store.DamagedFileName()));
        if (kept == nullptr || *kept != found || disk.Files().size() != 1) std::abort();
    }
    store.SetString("fuzz", "value");
    if (!store.Save()) std::abort();

    engine::FilePreferenceMedium again(FOLDER, &FixedNow, &disk);
    engine::PreferenceStore reopened(again);
    if (reopened.StartedDamaged() || reopened.Keys() != store.Keys()) std::abort();
    for (const std::string& key : store.Keys()) {
        if (reopened.GetString(key) != store.GetString(key)) std::abort();
    }
    return 0;
}
