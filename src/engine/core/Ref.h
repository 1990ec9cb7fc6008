#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A weak handle to a scene object or component: reads null once its target is destroyed.
///
/// Refs are the only pointers that may outlive their target; keep one wherever a target can die first (a
/// bullet's target, a follow camera's subject, a delayed call's owner). Copyable and cheap. Two refs are
/// equal when they read the same target, so every ref to a destroyed object equals an empty ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target != nullptr) _life = static_cast<const Object*>(target)->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target != nullptr && "Ref: the target is empty or destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        _target = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator!=(const Ref& a, const Ref& b) { return !(a == b); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator!=(const Ref& a, std::nullptr_t) { return a.Get() != nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<const ObjectLife> _life;
};

/// Lets a copied component point its references at the copy's own objects.
///
/// The scene runs one over every component of a fresh copy (`Component::VisitRefs`): a reference to an
/// object inside the copied subtree is moved to that object's copy, a reference to anything outside
/// stays as it was. Raw pointers to objects of the same subtree (cached children, for instance) are
/// remapped the same way.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;

    template <class T>
    void operator()(Ref<T>& ref) {
        T* target = ref.Get();
        if (target == nullptr) return;
        Object* mapped = Remap(static_cast<const Object*>(target));
        if (mapped != static_cast<Object*>(target)) ref = Ref<T>(dynamic_cast<T*>(mapped));
    }
    template <class T>
    void operator()(T*& pointer) {
        static_assert(std::is_base_of_v<Object, T>, "only pointers to scene objects can be remapped");
        if (pointer == nullptr) return;
        Object* mapped = Remap(static_cast<const Object*>(pointer));
        if (mapped != static_cast<Object*>(pointer)) pointer = dynamic_cast<T*>(mapped);
    }
    template <class T>
    void operator()(std::vector<T>& items) {
        for (T& item : items)
            (*this)(item);
    }

protected:
    /// The copy of `target` when it lies inside the copied subtree, `target` itself otherwise.
    virtual Object* Remap(const Object* target) = 0;
};

}  // namespace engine
