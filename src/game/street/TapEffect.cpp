#include "game/street/TapEffect.h"

#include "game/street/Pool.h"

namespace game {

void TapEffect::PushToPool() {
    // Back to the entry it is popped from, so the next play reuses it.
    Pool::PushToPool<TapEffect>(this);
}

}  // namespace game
