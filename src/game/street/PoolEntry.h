#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

/// The idle copies of one component type in the pool: an object named after the type under the pool root,
/// the deactivated copies parented under it, and the template the last warm-up used.
///
/// Made and owned by `Pool` (one per type, for the whole run). The pool's operations do the moving; the
/// entry only keeps the list. Copies the scene destroyed behind the pool's back read null and are dropped,
/// so the pool never hands out a dead object.
class PoolEntry {
public:
    PoolEntry(std::type_index type, std::string typeName) : _type(type), _typeName(std::move(typeName)) {}

    std::type_index Type() const { return _type; }
    const std::string& TypeName() const { return _typeName; }

    engine::Component* Source() const { return _source.Get(); }
    void SetSource(engine::Component* source) { _source = source; }

    /// Idle copies that are still alive.
    int Count() const;
    /// The entry's object, or null before the pool has made it (or after the scene destroyed it).
    engine::GameObject* Parent() const { return _parent.Get(); }
    void SetParent(engine::GameObject* parent) { _parent = parent; }

    /// The idle list, oldest first; the pool pops from the back.
    std::vector<engine::Ref<engine::Component>>& Items() { return _items; }
    bool Contains(const engine::Component& item) const;
    /// Forgets idle copies that have been destroyed.
    void DropDead();

private:
    std::type_index _type;
    std::string _typeName;
    engine::Ref<engine::Component> _source;
    engine::Ref<engine::GameObject> _parent;
    std::vector<engine::Ref<engine::Component>> _items;
};

}  // namespace game
