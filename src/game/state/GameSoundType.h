#pragma once

namespace game {

/// The sounds the game plays, by what they are for. `Tap` is the shot of the finger's gun, `Pickup` the
/// coin of money earned.
enum class GameSoundType {
    None = 0,
    ButtonClick = 1,
    Tap = 2,
    Pickup = 3,
    Open = 4,
    Close = 5,
    Background = 6,
    Police = 7,
    Crush = 8,
    ZombieHit = 9,
    ZombieKill = 10,
    BossTouch = 11,
    BossKill = 12,
    ComboStep = 13,
    UpgradeBought = 14,
    CarBought = 15,
    StreetBought = 16,
    NotEnough = 17,
};

}  // namespace game
