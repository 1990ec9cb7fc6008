#pragma once

namespace game {

/// A pooled component that tidies itself up when it goes back to the pool (stops its effects, drops what it
/// was following). The pool calls `OnPushedBackToPool` before it deactivates the item.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPushedBackToPool() = 0;
};

}  // namespace game
