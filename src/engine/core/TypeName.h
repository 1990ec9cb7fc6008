#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The unqualified name of a type ("GameModel" for game::GameModel), the same on every toolchain, for
/// log texts that name a type.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
