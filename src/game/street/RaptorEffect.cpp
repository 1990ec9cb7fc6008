#include "game/street/RaptorEffect.h"

#include "game/street/Pool.h"

namespace game {

void RaptorEffect::PushToPool() {
    // Back to the entry it is popped from, so the next play reuses it.
    Pool::PushToPool<RaptorEffect>(this);
}

}  // namespace game
