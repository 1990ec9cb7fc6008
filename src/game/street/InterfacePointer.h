#pragma once

#include <cstdint>

namespace game {

/// The frame in which the interface last took the finger (an element under it was entered, pressed,
/// released or left): the street ignores the finger in that frame, so a press on a button never also fires
/// on the street below it.
///
/// A static facade over the current game context. The interface's items write it in the frame's pointer
/// step, before the game's update; the street's input model reads it in that update.
class InterfacePointer {
public:
    /// The engine frame of the last time the interface took the finger; 0 before the first.
    static std::int64_t LastTakenFrame();
    /// The interface took the finger in engine frame `frame`.
    static void Take(std::int64_t frame);
};

}  // namespace game
