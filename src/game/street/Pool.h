#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Transform.h"
#include "game/core/EngineExtensionMethods.h"
#include "game/street/PoolEntry.h"
#include "game/street/Predicate.h"
#include "game/street/Prefabs.h"

namespace game {

/// The registry of idle copies of views, popups and effects, one entry per component type, so that they
/// are recycled instead of destroyed during play.
///
/// Entries are matched by the exact type argument of the call, not by the run-time type of the object, so
/// `PushToPool<BulletView>(x)` and `Pop<BulletView>(...)` meet in one entry. Everything lives in the
/// current game context: the loader calls `Init` once, before anything is spawned; the owners warm their
/// entries up (`Spawn`) at the points they choose. Idle copies sit deactivated under the inactive "~Pool"
/// object, so nothing idle runs.
class Pool {
public:
    static constexpr const char* ROOT_NAME = "~Pool";

    /// Makes the inactive "~Pool" object under `root` (the scene's top level when null), keeping its local
    /// pose. Entries made before this move under it.
    static void Init(engine::Transform* root);
    /// The pool root, or null before `Init`.
    static engine::Transform* Root();

    /// Warms the entry of T up with `count` copies of the catalogue template of T that matches `predicate`.
    template <class T>
    static void Spawn(int count, const Predicate<T>& predicate = nullptr) {
        Entry<T>();  // the entry and its folder under the pool root exist even when T has no template
        T* source = Prefabs::LoadPrefab<T>(predicate);
        if (source == nullptr) {
            engine::Log::Error("There is no prefab of type " + engine::ShortTypeName<T>());
            return;
        }
        Spawn<T>(source, count);
    }

    /// Warms the entry of T up with `count` copies of `source`, which becomes the entry's source.
    template <class T>
    static void Spawn(T* source, int count) {
        PoolEntry& entry = Entry<T>();
        entry.SetSource(source);
        if (source == nullptr) {
            engine::Log::Error("Null prefab");
            return;
        }
        engine::Transform* parent = EntryTransform(entry);
        for (int i = 0; i < count; ++i) {
            T* copy = EngineExtensionMethods::Copy<T>(source, parent, {}, true);
            if (copy == nullptr) break;
            copy->GameObject().SetActive(false);
            entry.Items().emplace_back(copy);
        }
    }

    /// An idle copy of T under `parent`, at local position zero and scale one, active as asked; a fresh
    /// copy when none is idle (or none matches). Null when nothing can be made.
    template <class T>
    static T* Pop(engine::Transform* parent, bool activate = true, const Predicate<T>& predicate = nullptr) {
        return PopFrom<T>(Entry<T>(), parent, activate, predicate);
    }

    /// An idle copy for a prototype, under the prototype's parent, active. Only for an entry that exists
    /// already (warmed up or pushed to): otherwise logged and null.
    template <class T>
    static T* Pop(const T& behaviour) {
        PoolEntry* entry = GetPoolEntry<T>(false);
        if (entry == nullptr) {
            engine::Log::Error("There is no pool entry of type " + engine::ShortTypeName<T>());
            return nullptr;
        }
        return PopFrom<T>(*entry, behaviour.Transform().Parent(), true, nullptr);
    }

    /// Puts an item back: deactivated under its entry. Null is logged and ignored; so is an item that is
    /// already idle in that entry (two later pops would otherwise hand one view to two models).
    template <class T>
    static void PushToPool(T* item) {
        Push(Entry<T>(), item);
    }

    template <class T>
    static void PushAllToPoolAndClear(std::vector<T*>& list) {
        PoolEntry& entry = Entry<T>();
        for (T* item : list)
            Push(entry, item);
        list.clear();
    }

    template <class T>
    static PoolEntry* GetPoolEntry(bool createIfNotExists) {
        return createIfNotExists ? &Entry<T>() : FindEntry(typeid(T));
    }

    /// Idle copies of T, 0 when T has no entry.
    template <class T>
    static int GetPoolCount() {
        const PoolEntry* entry = FindEntry(typeid(T));
        return entry != nullptr ? entry->Count() : 0;
    }

private:
    template <class T>
    static PoolEntry& Entry() {
        static_assert(std::is_base_of_v<engine::Component, T>, "the pool holds components");
        if (PoolEntry* found = FindEntry(typeid(T))) return *found;
        return CreateEntry(typeid(T), engine::ShortTypeName<T>());
    }

    template <class T>
    static T* PopFrom(PoolEntry& entry, engine::Transform* parent, bool activate, const Predicate<T>& predicate) {
        entry.DropDead();
        std::vector<engine::Ref<engine::Component>>& items = entry.Items();
        for (std::size_t i = items.size(); i > 0; --i) {
            T* candidate = dynamic_cast<T*>(items[i - 1].Get());
            if (predicate && (candidate == nullptr || !predicate(*candidate))) continue;
            // Only pushes of T reach this entry, so a foreign item is left where it is rather than lost.
            if (candidate == nullptr) return nullptr;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i - 1));
            engine::Transform& transform = candidate->Transform();
            transform.SetParent(parent, false);
            transform.SetLocalPosition(engine::Vector3::Zero());
            transform.SetLocalScale(engine::Vector3::One());
            if (activate) candidate->GameObject().SetActive(true);
            return candidate;
        }
        if (predicate) return Prefabs::CopyPrefab<T>(predicate, parent, {}, activate);
        // A copy of the warm-up's source is always active: the source path ignores `activate`.
        if (auto* source = dynamic_cast<T*>(entry.Source()))
            return EngineExtensionMethods::Copy<T>(source, parent, {}, true);
        return Prefabs::CopyPrefab<T>(parent, {}, activate);
    }

    static PoolEntry* FindEntry(const std::type_info& type);
    static PoolEntry& CreateEntry(const std::type_info& type, std::string typeName);
    /// The entry's object, made (again) under the pool root when it is missing.
    static engine::Transform* EntryTransform(PoolEntry& entry);
    static void Push(PoolEntry& entry, engine::Component* item);
};

}  // namespace game
