#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace game {

/// The look of a bullet at one bullet level: the size of the bullet and its trail. Authored in the bullet
/// template, one per level, level 1 first.
struct BulletSetting {
    std::int32_t Level = 1;
    /// How long the trail lingers, in seconds.
    float LifeTime = 0.1f;
    /// Uniform scale of the visible bullet.
    float Scale = 1.0f;
    float StartWidth = 0.1f;
    float EndWidth = 0.0f;
    /// Both ends of the trail take this colour; the trail fades by its own alpha.
    engine::Color StartColor = engine::Color::White();
};

}  // namespace game
