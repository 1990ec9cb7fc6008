#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/core/BaseModel.h"
#include "game/core/Context.h"

namespace game {

/// The model registry of the current game context: one model per type, kept in insertion order, which is
/// the order of `Start` and `Update`. Models find each other through `Get<T>()`.
class Models {
public:
    struct Entry {
        std::type_index key;
        std::unique_ptr<BaseModel> model;
    };
    /// A type's last answer to `Get`, good while the registry is at the generation it was found in.
    struct Lookup {
        std::uint64_t generation = 0;
        void* found = nullptr;
    };
    struct Registry {
        std::vector<Entry> entries;
        int iterating = 0;
        /// Moves on at every change of `entries`, which makes every remembered lookup stale.
        std::uint64_t generation = 1;
        /// By lookup slot (`LookupSlot<T>`).
        std::vector<Lookup> lookups;
    };

    /// Creates a T and registers it (see the other overload).
    template <class T>
    static T* Add(bool overwriteExisting = false, bool init = true) {
        return Add<T>(std::make_unique<T>(), overwriteExisting, init);
    }

    /// Registers `model` under T. An existing entry is an error unless `overwriteExisting`, in which case the
    /// old model is dropped without being ended. `Init` runs before the model is visible in the registry.
    /// Returns the registered model, or null when refused (the new model is then discarded untouched).
    template <class T>
    static T* Add(std::unique_ptr<T> model, bool overwriteExisting = false, bool init = true) {
        Registry& r = State();
        const std::type_index key(typeid(T));
        auto existing = Find(r, key);
        if (existing != r.entries.end()) {
            if (!overwriteExisting) {
                engine::Log::Error("Model of type " + engine::ShortTypeName<T>() + " is already added to Models");
                return nullptr;
            }
            AssertNotIterating(r);
            r.entries.erase(existing);
            ++r.generation;
        }
        T* raw = model.get();
        if (init) raw->Init();
        AssertNotIterating(r);
        r.entries.push_back(Entry{key, std::move(model)});
        ++r.generation;
        return raw;
    }

    template <class T>
    static T* AddIfNotExists(bool init = true) {
        if (Has<T>()) return Get<T>();
        return Add<T>(false, init);
    }
    template <class T>
    static T* AddIfNotExists(std::unique_ptr<T> model, bool init = true) {
        if (Has<T>()) return Get<T>();
        return Add<T>(std::move(model), false, init);
    }

    /// Whether an entry exists under exactly the key T.
    template <class T>
    static bool Has() {
        Registry& r = State();
        return Find(r, std::type_index(typeid(T))) != r.entries.end();
    }

    /// The first model, in registry order, that is a T or derives from T; null when there is none. The
    /// answer is remembered until the registry next changes, so the models and views that look each other
    /// up every frame pay for the search once.
    template <class T>
    static T* Get() {
        Registry& r = State();
        const std::size_t slot = LookupSlot<T>();
        if (slot < r.lookups.size() && r.lookups[slot].generation == r.generation)
            return static_cast<T*>(r.lookups[slot].found);
        T* found = nullptr;
        for (Entry& e : r.entries) {
            if (auto* typed = dynamic_cast<T*>(e.model.get())) {
                found = typed;
                break;
            }
        }
        if (r.lookups.size() <= slot) r.lookups.resize(slot + 1);
        r.lookups[slot] = Lookup{r.generation, found};
        return found;
    }

    /// Removes the entry under T, whatever model it holds; returns it, or null when there was none.
    template <class T>
    static std::unique_ptr<BaseModel> Remove() {
        Registry& r = State();
        auto it = Find(r, std::type_index(typeid(T)));
        if (it == r.entries.end()) return nullptr;
        AssertNotIterating(r);
        std::unique_ptr<BaseModel> taken = std::move(it->model);
        r.entries.erase(it);
        ++r.generation;
        return taken;
    }

    static void Start();
    static void Update(float deltaTime);
    static std::size_t Count() { return State().entries.size(); }

private:
    static std::size_t NextLookupSlot();
    template <class T>
    static std::size_t LookupSlot() {
        static const std::size_t slot = NextLookupSlot();
        return slot;
    }
    static Registry& State() { return Context::Current().Get<Registry>(); }
    static std::vector<Entry>::iterator Find(Registry& r, std::type_index key) {
        for (auto it = r.entries.begin(); it != r.entries.end(); ++it) {
            if (it->key == key) return it;
        }
        return r.entries.end();
    }
    static void AssertNotIterating([[maybe_unused]] const Registry& r) {
        assert(r.iterating == 0 && "the model registry must not change while models start or update");
    }
};

}  // namespace game
