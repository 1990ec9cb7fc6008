/*
 * Copies and destroys scene objects by passing each request to the scene that the object itself
 * belongs to. The functions taking pointers check for null first, log an error and stop, while
 * DestroyNow takes a reference and goes straight to the scene.
 */
#include "game/core/EngineExtensionMethods.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace game {

engine::GameObject* EngineExtensionMethods::Copy(const engine::GameObject* source, engine::Transform* parent,
                                                 const std::string& name, bool activate) {
    if (source == nullptr) {
        engine::Log::Error("Null prefab");
        return nullptr;
    }
    // With no parent given, the copy becomes a sibling of the source.
    if (parent == nullptr) parent = source->Transform().Parent();
    return source->Scene().Instantiate(*source, parent, activate, name);
}

void EngineExtensionMethods::Destroy(engine::GameObject* object, float delay) {
    if (object == nullptr) {
        LogNullObject();
        return;
    }
    // A negative or NaN delay fails the comparison and becomes 0, so -1.5 acts like no delay.
    object->Scene().Destroy(*object, delay > 0.0f ? delay : 0.0f);
}

void EngineExtensionMethods::DestroyComponent(engine::Component* component, float delay) {
    if (component == nullptr) {
        LogNullObject();
        return;
    }
    component->GameObject().Scene().Destroy(*component, delay > 0.0f ? delay : 0.0f);
}

void EngineExtensionMethods::DestroyNow(engine::Component& component) {
    component.GameObject().Scene().DestroyImmediate(component);
}

void EngineExtensionMethods::LogNullObject() {
    engine::Log::Error("Can't destroy null obj");
}

void EngineExtensionMethods::LogNullComponent() {
    engine::Log::Error("Can't destroy null component");
}

}  // namespace game
