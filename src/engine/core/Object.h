#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Scene;

/// The shared flag that tells every `Ref` whether its target still lives. It outlives the object.
struct ObjectLife {
    bool alive = true;
};

/// The base of everything the scene owns: game objects and their components.
///
/// Gives each object a sequential id (from 1, in creation order, so systems can order objects the same way
/// on every run) and a life flag. The scene clears the flag the moment the object is destroyed, even when
/// its memory is only freed at the end of the frame; a `Ref` reads the flag, so it never hands out a
/// destroyed object. A copy of an object (a cloned component) is a new object with its own id and flag.
class Object {
public:
    virtual ~Object();

    Object& operator=(const Object&) = delete;

    std::int64_t InstanceId() const { return _instanceId; }
    /// False from the moment the object is destroyed.
    bool IsAlive() const { return _life->alive; }
    /// The flag that `Ref` shares; it stays valid after the object is gone.
    std::shared_ptr<const ObjectLife> Life() const { return _life; }

protected:
    Object();
    Object(const Object&);

private:
    friend class Scene;
    void MarkDestroyed() { _life->alive = false; }

    std::int64_t _instanceId;
    std::shared_ptr<ObjectLife> _life;
};

}  // namespace engine
