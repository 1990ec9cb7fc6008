#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The scene's list of components that opted in to a per-frame callback, in opt-in order.
///
/// Owned by the `Scene`. Safe to change while it is being walked: a removed entry is skipped at once, an
/// added one waits for the next walk, and holes are closed only when no walk is running. Each component
/// remembers its own position (through `slot`), so removal does not search.
class UpdateList {
public:
    explicit UpdateList(int Component::*slot) : _slot(slot) {}

    void Add(Component& component) {
        if (component.*_slot >= 0) return;
        component.*_slot = static_cast<int>(_items.size());
        _items.push_back(&component);
    }

    void Remove(Component& component) {
        const int slot = component.*_slot;
        if (slot < 0) return;
        _items[static_cast<std::size_t>(slot)] = nullptr;
        component.*_slot = -1;
        _hasHoles = true;
        Compact();
    }

    /// Calls `visit` for every entry present when the walk starts and still present when its turn comes.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++_walks;
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = _items[i]) visit(*component);
        }
        --_walks;
        Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const Component* component : _items)
            n += component != nullptr ? 1 : 0;
        return n;
    }

    void Clear() {
        for (Component* component : _items) {
            if (component != nullptr) component->*_slot = -1;
        }
        _items.clear();
        _hasHoles = false;
    }

private:
    void Compact() {
        if (_walks > 0 || !_hasHoles) return;
        std::size_t kept = 0;
        for (Component* component : _items) {
            if (component == nullptr) continue;
            component->*_slot = static_cast<int>(kept);
            _items[kept++] = component;
        }
        _items.resize(kept);
        _hasHoles = false;
    }

    int Component::*_slot;
    std::vector<Component*> _items;
    int _walks = 0;
    bool _hasHoles = false;
};

}  // namespace engine
