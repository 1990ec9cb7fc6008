#include "game/street/LightEffect.h"

#include "game/street/Pool.h"

namespace game {

void LightEffect::PushToPool() {
    // Back to the entry it is popped from, so the next play reuses it.
    Pool::PushToPool<LightEffect>(this);
}

}  // namespace game
