#pragma once

#include <functional>

namespace game {

/// A test over one candidate (a template, an idle copy, a model); an empty predicate means "no test".
template <class T>
using Predicate = std::function<bool(const T&)>;

}  // namespace game
