/*
 * Searches and prunes the idle list of one entry, where a copy the scene destroyed reads null.
 */
#include "game/street/PoolEntry.h"

#include <vector>

namespace game {

// Counts without pruning, so the result can be below `Items().size()` until `DropDead` runs.
int PoolEntry::Count() const {
    int count = 0;
    for (const engine::Ref<engine::Component>& item : _items) {
        if (item.Get() != nullptr) ++count;
    }
    return count;
}

bool PoolEntry::Contains(const engine::Component& item) const {
    for (const engine::Ref<engine::Component>& idle : _items) {
        if (idle.Get() == &item) return true;
    }
    return false;
}

void PoolEntry::DropDead() {
    // In place: popping and pushing during play must not allocate.
    std::erase_if(_items, [](const engine::Ref<engine::Component>& item) { return item.Get() == nullptr; });
}

}  // namespace game
