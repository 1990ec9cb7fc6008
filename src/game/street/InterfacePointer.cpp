/*
 * Keeps one frame number in a state object held by the current game context, so reads and writes
 * under the same context share it.
 */
#include "game/street/InterfacePointer.h"

#include "game/core/Context.h"

namespace game {

namespace interface_pointer_detail {

struct State {
    std::int64_t lastTakenFrame = 0;
};

}  // namespace interface_pointer_detail

std::int64_t InterfacePointer::LastTakenFrame() {
    return Context::Current().Get<interface_pointer_detail::State>().lastTakenFrame;
}

void InterfacePointer::Take(std::int64_t frame) {
    Context::Current().Get<interface_pointer_detail::State>().lastTakenFrame = frame;
}

}  // namespace game
