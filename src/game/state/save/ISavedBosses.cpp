// The maker of fresh boss containers for the save's reads.
#include "game/state/save/ISavedBosses.h"

#include <atomic>

namespace game {

namespace saved_bosses_detail {

// Code, not state: the same in every game context, set during static initialisation.
std::atomic<ISavedBosses::Maker>& TheMaker() {
    static std::atomic<ISavedBosses::Maker> maker{nullptr};
    return maker;
}

}  // namespace saved_bosses_detail

void ISavedBosses::SetMaker(Maker maker) {
    saved_bosses_detail::TheMaker().store(maker);
}

std::shared_ptr<ISavedBosses> ISavedBosses::Make() {
    const Maker maker = saved_bosses_detail::TheMaker().load();
    return maker != nullptr ? maker() : nullptr;
}

}  // namespace game
