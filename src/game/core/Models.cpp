/*
 * Runs the registered models in insertion order and hands out the slot numbers that index each
 * registry's remembered lookups.
 */
#include "game/core/Models.h"

#include <atomic>

namespace game {

std::size_t Models::NextLookupSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

void Models::Start() {
    Registry& r = State();
    // While this is above zero, Add and Remove assert, since changing the vector would invalidate
    // the loop's iterators.
    ++r.iterating;
    for (Entry& e : r.entries)
        e.model->Start();
    --r.iterating;
}

void Models::Update(float deltaTime) {
    Registry& r = State();
    ++r.iterating;
    for (Entry& e : r.entries)
        e.model->Update(deltaTime);
    --r.iterating;
}

}  // namespace game
