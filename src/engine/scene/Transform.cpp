/*
 * Works out world poses on demand from local ones and answers hierarchy queries. Setters store a
 * local value and mark this transform and its descendants stale; world queries pass through
 * UpdateWorld, which refreshes stale ancestors first and then caches the result. World setters
 * convert their argument into the parent's space and hand it to the local setters. Parent and
 * child links are read from the owning GameObject, while reparenting and reordering are passed to
 * its Scene.
 */
#include "engine/scene/Transform.h"

#include <cassert>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// The cached matrix, world rotation and stale flag keep their defaults, so a copy starts stale and
// works out its own world pose on the first query.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

std::unique_ptr<Component> Transform::Clone() const {
    return std::make_unique<Transform>(*this);
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::Position() const {
    const Matrix4x4& world = LocalToWorldMatrix();
    return {world.Get(0, 3), world.Get(1, 3), world.Get(2, 3)};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    // The parent's matrix maps local to world, so its inverse gives the local position. With an
    // unrotated parent at (10, 0, 0) and scale 2, world (14, 0, 0) becomes local (2, 0, 0).
    SetLocalPosition(parent != nullptr ? parent->LocalToWorldMatrix().InverseAffine().MultiplyPoint3x4(position)
                                       : position);
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse must stand on the left;
    // quaternion products do not commute.
    SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::LossyScale() const {
    // Undo the world rotation on each scaled axis; what is left along the axis is its scale.
    const Matrix4x4& world = LocalToWorldMatrix();
    // _worldRotation is current here only because LocalToWorldMatrix has just refreshed it.
    const Quaternion unrotate = _worldRotation.Inverse();
    return {(unrotate * world.GetColumn3(0)).x, (unrotate * world.GetColumn3(1)).y, (unrotate * world.GetColumn3(2)).z};
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    return Rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Rotation().Inverse() * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    return LocalToWorldMatrix().MultiplyVector(localVector);
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return WorldToLocalMatrix().MultiplyVector(worldVector);
}

// Hands out the cache itself, so the referenced values change when a later query recomputes it;
// copy the matrix to keep it across a pose change.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().InverseAffine();
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - Position();
    // The limit applies to the squared length, so it stands for a distance of about 0.000001, too
    // short to give a direction.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::Parent() const {
    const engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr || owner->_parent == nullptr) return nullptr;
    return owner->_parent->_transform;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    engine::GameObject& owner = GameObject();
    return owner.Scene().Reparent(owner, parent != nullptr ? &parent->GameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const {
    const engine::GameObject* owner = OwnerOrNull();
    return owner != nullptr ? static_cast<int>(owner->_children.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    const engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr || index < 0 || static_cast<std::size_t>(index) >= owner->_children.size()) return nullptr;
    return owner->_children[static_cast<std::size_t>(index)]->_transform;
}

Transform* Transform::Find(std::string_view name) const {
    const engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr) return nullptr;
    for (const engine::GameObject* child : owner->_children) {
        if (child->_name == name) return child->_transform;
    }
    return nullptr;
}

Transform* Transform::FindByPath(std::string_view path) const {
    const engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr) return nullptr;
    Transform* current = owner->_transform;
    std::size_t start = 0;
    if (path.empty()) return current;
    while (current != nullptr) {
        const std::size_t slash = path.find('/', start);
        // For "Window/Close" the slash at 6 yields "Window" and start becomes 7; the next pass
        // finds no slash and returns the match for "Close". "Window/" leaves an empty last segment
        // and gives null.
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty()) return nullptr;
        current = current->Find(segment);
        if (slash == std::string_view::npos) return current;
        start = slash + 1;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    engine::GameObject& owner = GameObject();
    const std::vector<engine::GameObject*>& siblings = owner.Scene().SiblingsOf(owner);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == &owner) return static_cast<int>(i);
    }
    return 0;  // a destroyed object is in no list
}

void Transform::SetSiblingIndex(int index) {
    engine::GameObject& owner = GameObject();
    owner.Scene().SetSiblingIndex(owner, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() const {
    const Transform* t = this;
    while (const Transform* parent = t->Parent())
        t = parent;
    return *const_cast<Transform*>(t);
}

// Setting a pose many times with no world query in between walks the subtree only once, because
// the later calls find the flag already set.
void Transform::MarkDirty() {
    // A stale transform has a stale subtree, so the walk can stop there.
    if (_dirty) return;
    ForceMarkDirty();
}

// Skips the stale check for this transform, so its children are visited even when it is already
// stale. That reaches a clean child hanging under a stale parent, which MarkDirty would miss.
void Transform::ForceMarkDirty() {
    _dirty = true;
    const engine::GameObject* owner = OwnerOrNull();
    if (owner == nullptr) return;
    for (const engine::GameObject* child : owner->_children)
        child->_transform->MarkDirty();
}

// Recurses up to the nearest clean ancestor, then fills the caches on the way down. The parent
// must be refreshed before its fields are read, and this also keeps the rule MarkDirty relies on:
// a clean transform has no stale ancestor.
void Transform::UpdateWorld() const {
    if (!_dirty) return;
    const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), _localRotation, _localScale);
    if (const Transform* parent = Parent()) {
        parent->UpdateWorld();
        _localToWorld = parent->_localToWorld * local;
        _worldRotation = parent->_worldRotation * _localRotation;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _dirty = false;
}

}  // namespace engine
