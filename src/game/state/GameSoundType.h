#pragma once

namespace game {

/// The sounds the game plays, by what they are for.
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
};

}  // namespace game
