#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(engine::Scene& scene, std::string name, const engine::Transform* poseSource, bool rect)
    : _scene(&scene), _name(std::move(name)) {
    std::unique_ptr<engine::Transform> transform;
    if (poseSource != nullptr) {
        // Clone hands back a Component pointer, so ownership is released and taken up again under
        // the transform type. The copy must not be null, since its owner is set below.
        transform.reset(static_cast<engine::Transform*>(poseSource->Clone().release()));
    } else if (rect) {
        transform = std::make_unique<RectTransform>();
    } else {
        transform = std::make_unique<engine::Transform>();
    }
    transform->_gameObject = this;
    _transform = transform.get();
    _rectTransform = dynamic_cast<RectTransform*>(_transform);
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: layer " + std::to_string(layer) + " of '" + _name + "' is outside 0-31");
        return;
    }
    _layer = layer;
}

bool GameObject::ActiveInHierarchy() const {
    if (!IsAlive()) return false;
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (!object->_activeSelf || object->_destroying) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || !IsAlive() || _destroying) return;
    _activeSelf = active;
    _scene->SyncSubtree(*this);
}

RectTransform& GameObject::AddRectTransform() {
    if (_rectTransform != nullptr) return *_rectTransform;
    auto rect = std::make_unique<RectTransform>();
    RectTransform& added = *rect;
    const engine::Transform& old = *_transform;
    const Vector3 localPosition = old.LocalPosition();
    added._gameObject = this;
    added._localRotation = old._localRotation;
    added._localScale = old._localScale;
    // Holding the replaced transform here keeps `old` valid until Retire takes it, and the new one
    // goes into slot 0 in place, ahead of the other components.
    std::unique_ptr<Component> replaced = std::move(_components[0]);
    _components[0] = std::move(rect);
    _transform = &added;
    _rectTransform = &added;
    added.SetLocalPosition(localPosition);  // the anchored position that keeps the object where it was
    added.ForceMarkDirty();
    _scene->Retire(std::move(replaced));
    return added;
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _components.size()) return nullptr;
    return _components[static_cast<std::size_t>(index)].get();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._gameObject = this;
    _components.push_back(std::move(component));
    if (added._kinds != 0) NoteKinds(added._kinds);
    _scene->OnComponentAttached(added);
    return added;
}

void GameObject::NoteKinds(std::uint8_t kinds) {
    _kinds = static_cast<std::uint8_t>(_kinds | kinds);
    NoteSubtreeKinds(kinds);
}

void GameObject::NoteSubtreeKinds(std::uint8_t kinds) {
    for (GameObject* object = this; object != nullptr; object = object->_parent) {
        if ((object->_subtreeKinds & kinds) == kinds) return;  // its ancestors have them already
        object->_subtreeKinds = static_cast<std::uint8_t>(object->_subtreeKinds | kinds);
    }
}

bool GameObject::CanAddComponents() const {
    return IsAlive() && !_destroying;
}

}  // namespace engine
