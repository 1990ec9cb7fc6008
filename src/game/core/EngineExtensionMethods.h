#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

/// Helpers on scene objects and components that the game uses everywhere: activity, re-parenting, copies
/// and destroys, each safe on a null argument (copies and destroys log what was missing).
class EngineExtensionMethods {
public:
    static void Activate(engine::GameObject* object) {
        if (object != nullptr) object->SetActive(true);
    }
    static void Deactivate(engine::GameObject* object) {
        if (object != nullptr) object->SetActive(false);
    }
    template <class T>
    static T* Activate(T* component) {
        return SetActive(component, true);
    }
    template <class T>
    static T* Deactivate(T* component) {
        return SetActive(component, false);
    }
    template <class T>
    static T* SetActive(T* component, bool active) {
        if (component != nullptr) component->GameObject().SetActive(active);
        return component;
    }
    /// Whether the component's object is active in the hierarchy.
    template <class T>
    static bool IsActivate(const T* component) {
        return component != nullptr && component->GameObject().ActiveInHierarchy();
    }
    template <class T>
    static T* SetParent(T* component, engine::Transform* parent, bool worldPositionStays) {
        if (component != nullptr) component->Transform().SetParent(parent, worldPositionStays);
        return component;
    }

    /// A copy of `source` under `parent` (the source's own parent when null), keeping its local pose, set
    /// active or not, and named `name` unless that is empty. A null source logs "Null prefab".
    static engine::GameObject* Copy(const engine::GameObject* source, engine::Transform* parent,
                                    const std::string& name = {}, bool activate = true);
    /// The same for the object of a component; answers the copy's matching component.
    template <class T>
    static T* Copy(const T* source, engine::Transform* parent, const std::string& name = {}, bool activate = true) {
        if (source == nullptr) {
            Copy(static_cast<const engine::GameObject*>(nullptr), parent, name, activate);
            return nullptr;
        }
        engine::GameObject* copy = Copy(&source->GameObject(), parent, name, activate);
        return copy != nullptr ? MatchingComponent(*source, *copy) : nullptr;
    }

    /// Destroys the object after `delay` seconds, or at the end of the frame; null logs "Can't destroy
    /// null obj".
    static void Destroy(engine::GameObject* object, float delay = 0.0f);
    static void DestroyComponent(engine::Component* component, float delay = 0.0f);
    /// Destroys the object's component of type T at once (the delay is not used).
    template <class T>
    static void Destroy(engine::GameObject* object, float delay = 0.0f) {
        (void)delay;
        if (object == nullptr) {
            LogNullObject();
            return;
        }
        if (T* component = object->GetComponent<T>()) DestroyNow(*component);
    }
    /// Destroys the component's object after `delay`; null logs "Can't destroy null component".
    template <class T>
    static void DestroyGO(T* component, float delay = 0.0f) {
        if (component == nullptr) {
            LogNullComponent();
            return;
        }
        Destroy(&component->GameObject(), delay);
    }

private:
    template <class T>
    static T* MatchingComponent(const T& source, engine::GameObject& copy) {
        // The copy lists its components in the source's order, so the same position finds the same one.
        const engine::GameObject& original = source.GameObject();
        for (int i = 0; i < original.ComponentCount(); ++i) {
            if (original.GetComponentAt(i) != &source) continue;
            if (auto* match = dynamic_cast<T*>(copy.GetComponentAt(i))) return match;
            break;
        }
        return copy.GetComponent<T>();
    }
    static void DestroyNow(engine::Component& component);
    static void LogNullObject();
    static void LogNullComponent();
};

}  // namespace game
