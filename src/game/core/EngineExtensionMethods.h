#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Free functions on scene objects and components that the game uses everywhere: switching them on and off,
// re-parenting, copying a template under a parent, and destroying now, later or at the end of the frame.
// Each is safe on a null argument: copies and destroys log what was missing and do nothing else.
namespace game::EngineExtensionMethods {

inline void Activate(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(true);
}
inline void Deactivate(engine::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}
template <class T>
T* SetActive(T* component, bool active) {
    if (component != nullptr) component->GameObject().SetActive(active);
    return component;
}
template <class T>
T* Activate(T* component) {
    return SetActive(component, true);
}
template <class T>
T* Deactivate(T* component) {
    return SetActive(component, false);
}
/// Whether the component's object is active in the hierarchy.
template <class T>
bool IsActivate(const T* component) {
    return component != nullptr && component->GameObject().ActiveInHierarchy();
}
template <class T>
T* SetParent(T* component, engine::Transform* parent, bool worldPositionStays) {
    if (component != nullptr) component->Transform().SetParent(parent, worldPositionStays);
    return component;
}

/// The component of `copy` that stands where `source` stands in its own object (a copy lists its components in
/// the source's order), or the copy's first component of type T when the places do not match.
template <class T>
T* MatchingComponent(const T& source, engine::GameObject& copy) {
    const engine::GameObject& original = source.GameObject();
    for (int i = 0; i < original.ComponentCount(); ++i) {
        if (original.GetComponentAt(i) != &source) continue;
        if (auto* match = dynamic_cast<T*>(copy.GetComponentAt(i))) return match;
        break;
    }
    return copy.GetComponent<T>();
}

/// A copy of `source` under `parent` (the source's own parent when null), keeping its local pose, set active or
/// not, and named `name` unless that is empty. A null source logs "Null prefab".
engine::GameObject* Copy(const engine::GameObject* source, engine::Transform* parent, const std::string& name = {},
                         bool activate = true);
/// The same for the object of a component; answers the copy's matching component.
template <class T>
T* Copy(const T* source, engine::Transform* parent, const std::string& name = {}, bool activate = true) {
    if (source == nullptr) {
        Copy(static_cast<const engine::GameObject*>(nullptr), parent, name, activate);
        return nullptr;
    }
    engine::GameObject* copy = Copy(&source->GameObject(), parent, name, activate);
    return copy != nullptr ? MatchingComponent(*source, *copy) : nullptr;
}

/// Logs "Can't destroy null obj", the text every destroy of a missing object or component writes.
void LogNullObject();
/// Logs "Can't destroy null component", the text of a destroy of a missing component's object.
void LogNullComponent();
/// Takes the component off its object at once, not at the end of the frame.
void DestroyNow(engine::Component& component);

/// Destroys the object after `delay` seconds, or at the end of the frame; null logs "Can't destroy null obj".
void Destroy(engine::GameObject* object, float delay = 0.0f);
void DestroyComponent(engine::Component* component, float delay = 0.0f);
/// Destroys the object's component of type T at once.
template <class T>
void Destroy(engine::GameObject* object) {
    if (object == nullptr) {
        LogNullObject();
        return;
    }
    if (T* component = object->GetComponent<T>()) DestroyNow(*component);
}
/// Destroys the component's object after `delay`; null logs "Can't destroy null component".
template <class T>
void DestroyGO(T* component, float delay = 0.0f) {
    if (component == nullptr) {
        LogNullComponent();
        return;
    }
    Destroy(&component->GameObject(), delay);
}

}  // namespace game::EngineExtensionMethods
