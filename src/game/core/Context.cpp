#include "game/core/Context.h"

namespace game {

thread_local Context* Context::_current = nullptr;

Context::~Context() {
    // States may refer to states made before them, so they go in reverse order; the context is current
    // meanwhile, for destructors that unsubscribe through a facade.
    ContextScope scope(*this);
    while (!_states.empty())
        _states.pop_back();
}

}  // namespace game
