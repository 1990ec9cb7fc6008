#pragma once

namespace game {

/// The state of a screen, as its calls left it (the view state of its animations is kept apart).
enum class GUIState {
    /// `Init` has not run.
    NotInitialized = 0,
    /// `Open` was called last.
    Opened = 1,
    /// Initialised and closed (the state right after `Init`).
    Closed = 2,
};

}  // namespace game
