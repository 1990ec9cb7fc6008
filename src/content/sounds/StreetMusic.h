#pragma once

#include "engine/audio/SoundRecipe.h"

namespace content {

/// The street's music: a loop of 32 bars at 120 beats a minute (64 seconds) in four sections, a theme, the
/// theme with hats and a turn in the lead, a bridge on other chords, and the theme again with octave
/// leaps and a drum fill that leads back to the start. A pad holds each chord and the bass walks legato
/// under the lead, so the music never drops out, and both ring on across the loop's end into its start.
engine::SoundRecipe StreetMusic();

}  // namespace content
