#include "game/street/PoolEntry.h"

namespace game {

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
    std::vector<engine::Ref<engine::Component>> alive;
    alive.reserve(_items.size());
    for (const engine::Ref<engine::Component>& item : _items) {
        if (item.Get() != nullptr) alive.push_back(item);
    }
    _items = std::move(alive);
}

}  // namespace game
