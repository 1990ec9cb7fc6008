#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixtures.h"
#include "engine/scene/Transform.h"

// Small pieces shared by the physics tests: a component that writes down every trigger report it gets,
// and helpers that place boxes and spheres.
namespace physics_fixtures {

/// Reports in the order they arrived, as "Receiver<Other" (object names), space separated by `Take`: the
/// scene tests' journal.
using ContactLog = scene_fixtures::Journal;

/// Writes "Receiver<Other" for each trigger report on its object, then runs its hook. With a tag, the
/// line reads "Receiver/tag<Other", to tell two listeners on one object apart.
class TriggerProbe : public engine::ComponentOf<TriggerProbe> {
public:
    explicit TriggerProbe(ContactLog* log, std::string tag = {}) : _log(log), _tag(std::move(tag)) {}

    std::function<void(engine::Component& other)> onEnter;

protected:
    void OnTriggerEnter(engine::Component& other) override {
        std::string who = GameObject().Name();
        if (!_tag.empty()) who += "/" + _tag;
        _log->Add(who + "<" + other.GameObject().Name());
        if (onEnter) onEnter(other);
    }

private:
    ContactLog* _log;
    std::string _tag;
};

/// An object at `position` with a box collider of `size` and a probe writing to `log` (when given).
inline engine::GameObject& AddBox(engine::Scene& scene, const std::string& name, engine::Vector3 position,
                                  engine::Vector3 size, bool trigger, ContactLog* log = nullptr,
                                  engine::Transform* parent = nullptr) {
    engine::GameObject& object = scene.CreateGameObject(name, parent);
    object.Transform().SetLocalPosition(position);
    object.AddComponent<engine::BoxCollider>(engine::Vector3::Zero(), size, trigger);
    if (log != nullptr) object.AddComponent<TriggerProbe>(log);
    return object;
}

inline engine::GameObject& AddSphere(engine::Scene& scene, const std::string& name, engine::Vector3 position,
                                     float radius, bool trigger, ContactLog* log = nullptr,
                                     engine::Transform* parent = nullptr) {
    engine::GameObject& object = scene.CreateGameObject(name, parent);
    object.Transform().SetLocalPosition(position);
    object.AddComponent<engine::SphereCollider>(engine::Vector3::Zero(), radius, trigger);
    if (log != nullptr) object.AddComponent<TriggerProbe>(log);
    return object;
}

inline engine::Collider& ColliderOf(engine::GameObject& object) {
    return *object.GetComponent<engine::Collider>();
}

inline void Move(engine::GameObject& object, engine::Vector3 delta) {
    object.Transform().SetPosition(object.Transform().Position() + delta);
}

constexpr float FRAME = 1.0f / 60.0f;

}  // namespace physics_fixtures
