/*
 * Keeps a component's settings and, once an object owns it, passes changes made through the
 * setters on to that object or its scene. Before that the setters only store their values, so a
 * constructor may call them, while `GameObject()` and `Transform()` assert.
 */
#include "engine/scene/Component.h"

#include <cassert>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::Component() = default;

Component::Component(const Component& other)
    : Object(other),
      _enabled(other._enabled),
      _wantUpdate(other._wantUpdate),
      _wantLateUpdate(other._wantLateUpdate),
      _kinds(other._kinds) {}

// Leaves out `_kinds`, which a default-constructed copy gets from its own constructor's `MarkKind`
// calls.
void Component::CopySettings(const Component& other) {
    _enabled = other._enabled;
    _wantUpdate = other._wantUpdate;
    _wantLateUpdate = other._wantLateUpdate;
}

Component::~Component() = default;

engine::GameObject& Component::GameObject() const {
    assert(_gameObject != nullptr && "Component: not on an object yet (called from its constructor?)");
    return *_gameObject;
}

engine::Transform& Component::Transform() const {
    return GameObject().Transform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject != nullptr) _gameObject->Scene().SyncComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

void Component::MarkKind(ComponentKind kind) {
    // Kinds add up: Canvas (2), then LayoutController (4), gives 6. The outer cast is needed
    // because `|` yields an int.
    _kinds = static_cast<std::uint8_t>(_kinds | static_cast<std::uint8_t>(kind));
    if (_gameObject != nullptr) _gameObject->NoteKinds(_kinds);
}

void Component::DispatchTriggerEnter(Component& otherCollider) {
    if (IsAlive() && !_destroying) OnTriggerEnter(otherCollider);
}

void Component::WantUpdate(bool want) {
    _wantUpdate = want;
    // `false` selects the `Update` registration, `true` the `LateUpdate` one. Unlike `SetEnabled`,
    // an unchanged value still reaches the scene.
    if (_gameObject != nullptr) _gameObject->Scene().SetUpdateRegistration(*this, false, want);
}

void Component::WantLateUpdate(bool want) {
    _wantLateUpdate = want;
    if (_gameObject != nullptr) _gameObject->Scene().SetUpdateRegistration(*this, true, want);
}

}  // namespace engine
