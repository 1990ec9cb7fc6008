#include "game/core/Context.h"

#include <atomic>

namespace game {

thread_local Context* Context::_current = nullptr;

std::size_t Context::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

Context::~Context() {
    // States may refer to states made before them, so they go in reverse order; the context is current
    // meanwhile, for destructors that unsubscribe through a facade. A state is out of reach before it goes.
    ContextScope scope(*this);
    while (!_states.empty()) {
        std::unique_ptr<HolderBase> last = std::move(_states.back());
        _states.pop_back();
        _slots[last->slot] = nullptr;
    }
}

}  // namespace game
