#pragma once

#include <string>

#include "engine/audio/SoundRecipe.h"

namespace content {

/// The street's music: a loop of 32 bars at 120 beats a minute (64 seconds) in four sections, a theme, the
/// theme with hats and a turn in the lead, a bridge on other chords, and the theme again with octave
/// leaps and a drum fill that leads back to the start. A pad holds each chord and the bass walks legato
/// under the lead, so the music never drops out, and both ring on across the loop's end into its start.
/// Each street plays its own variation of it: its own key, a tempo within a tenth of 120, and on some
/// streets a softer lead or a busier drum part. Street 1 (and anything below) plays the loop as written;
/// past the last variation the streets take them again from the first.
engine::SoundRecipe StreetMusic(int street = 1);

/// How many variations there are, the one a street plays (0 for the first) and its clip's name
/// ("Background" for the first, "Background2" …).
int StreetMusicVariations();
int StreetMusicVariation(int street);
std::string StreetMusicName(int street);

}  // namespace content
