#pragma once

namespace content {

/// Registers the HUD container with HUD number 1 inside as a screen template: the currency counters, the
/// street's progress bar with the map and new-street buttons, the street picture, the items button, the
/// bottom bar (cards, store, castle), the timed buttons and the boss-fight vignette. The interface root
/// places a copy of the container where the HUD is drawn, below every other screen.
void RegisterHudTemplates();

}  // namespace content
