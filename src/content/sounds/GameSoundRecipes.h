#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "game/state/GameSounds.h"

namespace content {

/// The game's sounds as recipes: blips and sweeps for the interface, the finger's shot, the hits, kills,
/// coins, purchases and refusals of the street, a few spare effects, and the street's music loop.
std::vector<engine::SoundRecipe> GameSoundRecipes();

/// The sound player's list for the main scene, each clip made once per process from its recipe. Every clip
/// comes still to be made (see `StartMakingSounds`): a run whose output only records names makes none.
std::vector<game::GameSound> BuildGameSounds();

/// Starts making the effects, then the music, on a thread of its own, so that they are ready by the end of
/// loading: called by an app whose sound output plays samples (a sound device, a mix written to a file).
/// Without it a clip is made when it is first played on such an output, and never for a recorder. Once per
/// process; the web build, which has no threads, makes each at its first play either way.
void StartMakingSounds();

}  // namespace content
