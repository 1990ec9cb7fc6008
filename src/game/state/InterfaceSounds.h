// The interface's moments that make a sound: a button click, a window opening or closing. The interface
// framework raises them; the sound player listens.
#pragma once

#include "engine/core/Event.h"

namespace game {

/// A static facade: the events live in the current game context, so each session starts with none listening.
class InterfaceSounds {
public:
    /// A button with a click sound was clicked; the argument is its sound id.
    static engine::Event<int>& ButtonClicked();
    static engine::Event<>& WindowOpened();
    static engine::Event<>& WindowClosed();
};

}  // namespace game
