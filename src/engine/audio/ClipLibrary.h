#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

/// The game's sounds by name: recipes registered by the content, each turned into PCM the first time it
/// is asked for and kept from then on, so every voice shares one clip.
///
/// Owned by the app or the session next to the sound output. Registering a name again replaces the
/// recipe and forgets the clip made from the old one.
class ClipLibrary {
public:
    explicit ClipLibrary(int sampleRate = AUDIO_SAMPLE_RATE) : _sampleRate(sampleRate) {}

    void Add(SoundRecipe recipe);
    bool Has(std::string_view name) const { return _entries.find(name) != _entries.end(); }
    /// The clip made from the named recipe, or null (with an error) for a name never registered.
    std::shared_ptr<const AudioClip> Get(std::string_view name);

private:
    struct Entry {
        SoundRecipe recipe;
        std::shared_ptr<const AudioClip> clip;
    };
    int _sampleRate;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
