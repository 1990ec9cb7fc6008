/*
 * Keeps one list of idle components per type, plus the scene object each list is parked under. The
 * header's templates find or create an entry here, then return items through `Push` and take them
 * straight from the entry's list. An entry may be created before `Init`; its object then has no
 * pool root above it until `Init` adopts it.
 */
#include "game/street/Pool.h"

#include <memory>

#include "engine/scene/Scene.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/street/IPoolable.h"

namespace game {

namespace pool_detail {

struct PoolState {
    engine::Ref<engine::GameObject> root;
    // Entries stay in place for the whole run: callers keep pointers to them.
    std::vector<std::unique_ptr<PoolEntry>> entries;
};

PoolState& State() {
    return Context::Current().Get<PoolState>();
}

engine::Scene& TheScene() {
    return EngineServices::GetScene();
}

}  // namespace pool_detail

void Pool::Init(engine::Transform* root) {
    namespace d = pool_detail;
    d::PoolState& state = d::State();
    if (!EngineServices::Available()) {
        engine::Log::Error("The pool needs a scene to live in");
        return;
    }
    // A repeated call only moves the existing root, and the entries' objects travel with it.
    if (engine::GameObject* existing = state.root.Get()) {
        existing->Transform().SetParent(root, false);
        return;
    }
    engine::GameObject& object = d::TheScene().CreateGameObject(ROOT_NAME);
    object.Transform().SetParent(root, false);
    object.SetActive(false);
    state.root = &object;
    for (const std::unique_ptr<PoolEntry>& entry : state.entries) {
        if (engine::GameObject* parent = entry->Parent()) parent->Transform().SetParent(&object.Transform(), false);
    }
}

engine::Transform* Pool::Root() {
    engine::GameObject* root = pool_detail::State().root.Get();
    return root != nullptr ? &root->Transform() : nullptr;
}

PoolEntry* Pool::FindEntry(const std::type_info& type) {
    for (const std::unique_ptr<PoolEntry>& entry : pool_detail::State().entries) {
        if (entry->Type() == std::type_index(type)) return entry.get();
    }
    return nullptr;
}

PoolEntry& Pool::CreateEntry(const std::type_info& type, std::string typeName) {
    pool_detail::PoolState& state = pool_detail::State();
    state.entries.push_back(std::make_unique<PoolEntry>(std::type_index(type), std::move(typeName)));
    // This reference survives later growth of the list, which moves the owning pointers and not
    // the entries.
    PoolEntry& entry = *state.entries.back();
    EntryTransform(entry);
    return entry;
}

engine::Transform* Pool::EntryTransform(PoolEntry& entry) {
    if (engine::GameObject* parent = entry.Parent()) return &parent->Transform();
    engine::GameObject& object = pool_detail::TheScene().CreateGameObject(entry.TypeName());
    object.Transform().SetParent(Root(), false);
    entry.SetParent(&object);
    return &object.Transform();
}

void Pool::Push(PoolEntry& entry, engine::Component* item) {
    if (item == nullptr) {
        engine::Log::Error("Trying to push null obj");
        return;
    }
    // A view the scene already destroyed would be handed out dead by the next pop.
    if (engine::Ref<engine::Component>(item).Get() == nullptr) {
        engine::Log::Error("Trying to push destroyed " + entry.TypeName() + "; ignored");
        return;
    }
    if (entry.Contains(*item)) {
        engine::Log::Warning("Trying to push " + entry.TypeName() + " that is already in the pool; ignored");
        return;
    }
    // The hook runs after the duplicate check, so a rejected second push does not fire it, and
    // before the item is moved or deactivated.
    if (auto* poolable = dynamic_cast<IPoolable*>(item)) poolable->OnPushedBackToPool();
    item->Transform().SetParent(EntryTransform(entry), false);
    item->GameObject().SetActive(false);
    // Appending makes the newest item the first candidate: after pushing A and then B, a pop
    // without a predicate gives B.
    entry.Items().emplace_back(item);
}

}  // namespace game
