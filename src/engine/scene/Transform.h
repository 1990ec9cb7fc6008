#pragma once

#include <string_view>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// The pose of a game object (local position, rotation and scale relative to its parent) and its place in
/// the hierarchy (parent, ordered children).
///
/// Every `GameObject` makes exactly one with itself and owns it as its first component; it cannot be
/// destroyed on its own. World values are derived from the chain of parents through a cached
/// local-to-world matrix, marked stale down the subtree whenever a pose or a parent changes, so queries
/// always see the current pose. Hierarchy changes run the activation callbacks of the moved subtree at once.
class Transform : public Component {
public:
    Transform() = default;
    /// Copies the local pose only: a copy has no owner, parent or children yet.
    Transform(const Transform& other);
    std::unique_ptr<Component> Clone() const override;

    // Local pose, relative to the parent (to the world for a root).
    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees);

    // World pose.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees);
    /// The world scale along the object's own axes; exact unless a parent with a non-uniform scale is
    /// rotated against its child, where no single scale can describe the skew.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Rotation only: the length is kept.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    /// Turns the object so its forward points at `worldPosition`, its up towards `worldUp`; nothing when the
    /// point is where the object stands.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }

    /// Null for a root.
    Transform* Parent() const;
    /// Moves the object under `parent` (null: to the root of the scene) as its last child, even when the
    /// parent does not change. With `worldPositionStays` the world position, rotation and scale are kept
    /// (as far as the new parent can represent them); otherwise the local pose is kept. Refused with a
    /// logged error (and false) for a parent inside the object's own subtree, a destroyed one, or one in
    /// another scene.
    bool SetParent(Transform* parent, bool worldPositionStays = true);

    int ChildCount() const;
    /// Null when `index` is out of range.
    Transform* GetChild(int index) const;
    /// The first direct child with that exact name, active or not.
    Transform* Find(std::string_view name) const;
    /// Follows direct children by name through a path such as "Window/Buttons/Close". An empty path names
    /// this transform; a path with an empty segment names nothing.
    Transform* FindByPath(std::string_view path) const;

    int GetSiblingIndex() const;
    /// Moves the object within its parent's children (the scene's roots for a root), clamped to the range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Whether `ancestor` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root() const;

protected:
    /// Marks the cached world matrices of this subtree stale; every pose setter calls it.
    void MarkDirty();

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();

private:
    friend class engine::Scene;
    friend class engine::GameObject;

    void ForceMarkDirty();
    void UpdateWorld() const;

    mutable Matrix4x4 _localToWorld;
    mutable Quaternion _worldRotation;
    mutable bool _dirty = true;
};

}  // namespace engine
