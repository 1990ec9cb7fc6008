/*
 * Keeps each picture in a map under a rising id and stamps it from one shared revision counter, so
 * readers find changed textures by comparing numbers.
 */
#include "engine/render/TextureSet.h"

#include <utility>

namespace engine {

TextureId TextureSet::Add(TexturePixels pixels) {
    if (!pixels.Valid()) return NO_TEXTURE;
    const TextureId id = _nextId++;
    ++_revision;
    _entries.emplace(id, Entry{std::move(pixels), _revision});
    return id;
}

TexturePixels* TextureSet::Edit(TextureId id) {
    auto found = _entries.find(id);
    if (found == _entries.end()) return nullptr;
    // The version moves before the caller writes, so call Edit again for each later change instead
    // of keeping the pointer.
    found->second.version = ++_revision;
    return &found->second.pixels;
}

void TextureSet::Remove(TextureId id) {
    if (_entries.erase(id) > 0) ++_revision;
}

const TexturePixels* TextureSet::Find(TextureId id) const {
    auto found = _entries.find(id);
    return found != _entries.end() ? &found->second.pixels : nullptr;
}

std::uint64_t TextureSet::VersionOf(TextureId id) const {
    auto found = _entries.find(id);
    return found != _entries.end() ? found->second.version : 0;
}

}  // namespace engine
