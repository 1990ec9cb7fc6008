/*
 * Stores sound recipes by name and renders each into a shared clip on first request.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace engine {

void ClipLibrary::Add(SoundRecipe recipe) {
    // Copied out first because the recipe itself is moved into the entry in the same call.
    std::string name = recipe.name;
    _entries.insert_or_assign(std::move(name), Entry{std::move(recipe), nullptr});
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
    auto found = _entries.find(name);
    if (found == _entries.end()) {
        Log::Error("audio: no sound named '" + std::string(name) + "'");
        return nullptr;
    }
    Entry& entry = found->second;
    if (entry.clip == nullptr) entry.clip = SoundSynth::Render(entry.recipe, _sampleRate);
    return entry.clip;
}

}  // namespace engine
