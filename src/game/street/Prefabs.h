#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/EngineExtensionMethods.h"
#include "game/street/Predicate.h"

namespace game {

/// The catalogue of entity templates (views, effects, popups, list items) that the pool and the spawners
/// copy, looked up by the exact run-time type of the template's component.
///
/// The content registers one builder per template, in catalogue order (`Register`, from the content's
/// catalogue list). `Init` builds every registered template once, under the scene's inactive "Templates"
/// root that the screen templates share, and makes the type caches. Loading runs `Init` first thing; while
/// nothing is registered (or there is no engine to build in) it stays uninitialised and every lookup tries
/// again. A type with several templates (zombie kinds, boss kinds, guns) keeps them in catalogue order and
/// callers pick one with a predicate. State belongs to the current game context.
class Prefabs {
public:
    /// The name of the shared, inactive root the templates are built under.
    static constexpr const char* TEMPLATES_ROOT = "Templates";

    template <class T>
    using Builder = std::function<void(T& component, engine::GameObject& root)>;

    /// Appends a template: an object named `name` (the type's name when empty) carrying a T, filled by
    /// `build`. Registered after `Init`, it is built at once and joins the caches.
    template <class T>
    static void Register(Builder<T> build, std::string name = {}) {
        static_assert(std::is_base_of_v<BaseBehaviour, T>, "templates carry a game component");
        if (name.empty()) name = engine::ShortTypeName<T>();
        RegisterImpl(std::move(name), [build = std::move(build)](engine::GameObject& root) -> BaseBehaviour* {
            T& component = root.AddComponent<T>();
            if (build) build(component, root);
            return &component;
        });
    }

    /// Builds the templates and the caches; nothing when initialised already. False while there is nothing
    /// to build, so the next use tries again.
    static bool Init();
    static bool IsInitialized();

    /// Whether there is a template of exactly T; the predicate is not applied.
    template <class T>
    static bool HasPrefab(const Predicate<T>& = nullptr) {
        return Single(typeid(T)) != nullptr || Group(typeid(T)) != nullptr;
    }

    /// Every template of exactly T, in catalogue order.
    template <class T>
    static std::vector<T*> LoadAllPrefabs() {
        std::vector<T*> out;
        if (const std::vector<engine::Ref<BaseBehaviour>>* group = Group(typeid(T))) {
            for (const engine::Ref<BaseBehaviour>& item : *group) {
                if (T* typed = dynamic_cast<T*>(item.Get())) out.push_back(typed);
            }
        } else if (T* single = dynamic_cast<T*>(Single(typeid(T)))) {
            out.push_back(single);
        }
        return out;
    }

    /// With a predicate, the first template of T that matches; without one, the template of T (the first
    /// when there are several). Null when there is none.
    template <class T>
    static T* LoadPrefab(const Predicate<T>& predicate = nullptr) {
        if (predicate) {
            for (T* candidate : LoadAllPrefabs<T>()) {
                if (predicate(*candidate)) return candidate;
            }
            return nullptr;
        }
        if (T* single = dynamic_cast<T*>(Single(typeid(T)))) return single;
        const std::vector<T*> all = LoadAllPrefabs<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// A copy of the template of T under `parent`, keeping the template's name unless `name` is given.
    template <class T>
    static T* CopyPrefab(engine::Transform* parent, const std::string& name = {}, bool activate = true) {
        T* source = LoadPrefab<T>(nullptr);
        return source != nullptr ? EngineExtensionMethods::Copy<T>(source, parent, name, activate) : nullptr;
    }
    template <class T>
    static T* CopyPrefab(const Predicate<T>& predicate, engine::Transform* parent, const std::string& name = {},
                         bool activate = true) {
        T* source = LoadPrefab<T>(predicate);
        return source != nullptr ? EngineExtensionMethods::Copy<T>(source, parent, name, activate) : nullptr;
    }

    /// Adds "Missing prefab!" for every template that no longer exists; false when there was any.
    static bool IsValid(std::vector<std::string>& errors);

    /// Every template in catalogue order (empty before `Init`).
    static std::vector<BaseBehaviour*> All();

private:
    static void RegisterImpl(std::string name, std::function<BaseBehaviour*(engine::GameObject& root)> build);
    /// The one template of exactly this run-time type, or null; initialises first when needed.
    static BaseBehaviour* Single(const std::type_info& type);
    /// The two or more templates of exactly this type, or null.
    static const std::vector<engine::Ref<BaseBehaviour>>* Group(const std::type_info& type);
};

}  // namespace game
