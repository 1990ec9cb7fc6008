#include "game/street/WaterSplashEffect.h"

#include "engine/scene/Transform.h"
#include "game/street/Pool.h"

namespace game {

void WaterSplashEffect::SetScale(float scale) {
    if (engine::Transform* effect = _effect.Get()) effect->SetLocalScale(engine::Vector3{scale, scale, scale});
}

void WaterSplashEffect::PushToPool() {
    // Back to the entry it is popped from, so the next play reuses it.
    Pool::PushToPool<WaterSplashEffect>(this);
}

}  // namespace game
