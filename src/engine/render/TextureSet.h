#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// The pixels of one texture: width × height RGBA bytes, rows from the top (the draw list's v = 0).
struct TexturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Valid() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

/// The textures a painter's draw lists name, kept on the engine side so the headless build can make and
/// check them without a window: each under a stable id, with a version that changes whenever its pixels
/// do, so a backend uploads only what changed.
///
/// Owned by whoever paints frames (the desktop game's frame painter) and shared by the interface renderer
/// and its glyph atlases. A backend compares `Revision` with the one it last copied and, when it differs,
/// walks `Entries` to upload the textures whose version moved and drop the ones that are gone.
class TextureSet {
public:
    struct Entry {
        TexturePixels pixels;
        std::uint64_t version = 0;
    };

    /// Ids are handed out from `firstId` up and never reused, so a stale id never shows another picture.
    explicit TextureSet(TextureId firstId = 1) : _nextId(firstId == NO_TEXTURE ? 1 : firstId) {}

    /// Keeps `pixels` under a new id; `NO_TEXTURE` when the pixels do not match their size.
    TextureId Add(TexturePixels pixels);
    /// The pixels of `id` for changing in place, with the texture marked changed; null when unknown.
    TexturePixels* Edit(TextureId id);
    void Remove(TextureId id);

    const TexturePixels* Find(TextureId id) const;
    /// 0 when the id is unknown.
    std::uint64_t VersionOf(TextureId id) const;
    /// Moves with every change of any texture.
    std::uint64_t Revision() const { return _revision; }
    const std::map<TextureId, Entry>& Entries() const { return _entries; }
    std::size_t Count() const { return _entries.size(); }

private:
    std::map<TextureId, Entry> _entries;
    TextureId _nextId;
    std::uint64_t _revision = 0;
};

}  // namespace engine
