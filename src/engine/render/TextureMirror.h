#pragma once

#include <cstdint>
#include <map>

#include "engine/render/TextureSet.h"

namespace engine {

/// What a backend's copy of a `TextureSet` holds: the version of each texture it last uploaded. `Sync` tells
/// the backend which textures to drop and which to upload so its copy matches the set again.
///
/// Owned by a renderer next to its own texture objects. A failed upload is not retried at every sync; the
/// texture's next change tries again.
class TextureMirror {
public:
    /// Calls `remove(id)` for each texture gone from `textures` and `upload(id, entry)` for each one added or
    /// changed since the last sync; does nothing when the set has not moved.
    template <class Remove, class Upload>
    void Sync(const TextureSet& textures, Remove&& remove, Upload&& upload) {
        if (_everSynced && textures.Revision() == _syncedRevision) return;
        const auto& entries = textures.Entries();
        for (auto it = _synced.begin(); it != _synced.end();) {
            if (entries.find(it->first) == entries.end()) {
                remove(it->first);
                it = _synced.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& [id, entry] : entries) {
            auto synced = _synced.find(id);
            if (synced != _synced.end() && synced->second == entry.version) continue;
            upload(id, entry);
            _synced[id] = entry.version;
        }
        _syncedRevision = textures.Revision();
        _everSynced = true;
    }

private:
    std::map<TextureId, std::uint64_t> _synced;
    std::uint64_t _syncedRevision = 0;
    bool _everSynced = false;
};

}  // namespace engine
