#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace object_detail {

std::int64_t NextInstanceId() {
    static std::atomic<std::int64_t> lastId{0};
    return ++lastId;
}

}  // namespace object_detail

Object::Object() : _instanceId(object_detail::NextInstanceId()), _life(std::make_shared<ObjectLife>()) {}

// A copy is a new object: it gets a fresh id and life flag, never its source's.
Object::Object(const Object&) : Object() {}

Object::~Object() {
    _life->alive = false;
}

}  // namespace engine
