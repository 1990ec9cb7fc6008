#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "game/state/GameSounds.h"

namespace content {

/// The game's sounds as recipes: blips and sweeps for the interface, the finger's shot, the hits, kills,
/// coins, purchases and refusals of the street, a few spare effects, and the street's music loop.
std::vector<engine::SoundRecipe> GameSoundRecipes();

/// The sound player's list for the main scene, each clip made once per process from its recipe. The
/// street's music comes as a clip still to be made (see `StartMakingSounds`).
std::vector<game::GameSound> BuildGameSounds();

/// Starts making the music on a thread of its own, so that it is ready by the end of loading: called by an
/// app whose sound output plays samples (a sound device, a mix written to a file). Without it the music is
/// made when it is first played on such an output, and never for a recorder. Once per process; the web
/// build, which has no threads, makes it at its first play either way.
void StartMakingSounds();

}  // namespace content
