#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

/// Which of the component types `Kinds...` a component is, asked once per type of component rather than
/// once per component: a renderer walks thousands of components a frame, and a `dynamic_cast` that fails
/// compares type names all the way up the class tree. The answer for a type is its `dynamic_cast`s',
/// kept under the type's `typeid`.
///
/// Owned by the renderer that walks the scene; remembers one entry per type of component it has met. The
/// kinds need only be declared where the member is; they must be complete where `Of` and `As` are used.
template <class... Kinds>
class ComponentKinds {
public:
    static_assert(sizeof...(Kinds) <= 32, "ComponentKinds: at most 32 kinds");

    /// The bit of kind `T` in what `Of` returns.
    template <class T>
    static constexpr unsigned Bit() {
        static_assert(IndexOf<T>() < sizeof...(Kinds), "ComponentKinds: not one of the kinds");
        return 1u << IndexOf<T>();
    }

    /// A mask with `Bit<T>()` set for each kind `T` that `component` is (or derives from).
    unsigned Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        auto found = _known.find(type);
        if (found != _known.end()) return found->second;
        const unsigned kinds = Ask(component, std::index_sequence_for<Kinds...>{});
        _known.emplace(type, kinds);
        return kinds;
    }

    /// `component` as a `T`, given what `Of` said it is; null when it is not one.
    template <class T>
    static const T* As(const Component& component, unsigned kinds) {
        // The mask was found with a dynamic_cast of this very type, so the cast down is known to hold.
        return (kinds & Bit<T>()) != 0 ? static_cast<const T*>(&component) : nullptr;
    }

private:
    template <class T>
    static constexpr std::size_t IndexOf() {
        constexpr bool matches[] = {std::is_same_v<T, Kinds>...};
        for (std::size_t i = 0; i < sizeof...(Kinds); ++i) {
            if (matches[i]) return i;
        }
        return sizeof...(Kinds);
    }

    template <std::size_t... I>
    static unsigned Ask(const Component& component, std::index_sequence<I...>) {
        static_assert((std::is_base_of_v<Component, Kinds> && ...), "ComponentKinds: every kind is a component");
        return ((dynamic_cast<const Kinds*>(&component) != nullptr ? 1u << I : 0u) | ... | 0u);
    }

    std::unordered_map<const std::type_info*, unsigned> _known;
};

}  // namespace engine
