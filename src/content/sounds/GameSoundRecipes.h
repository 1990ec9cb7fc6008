#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "game/state/GameSounds.h"

namespace content {

/// The game's sounds as recipes: short blips and sweeps for the interface, a tick for the finger, a few
/// spare effects, and a chiptune loop for the street.
std::vector<engine::SoundRecipe> GameSoundRecipes();

/// The sound player's list for the main scene, each clip made once per process from its recipe. The
/// street's music joins the list with the street.
std::vector<game::GameSound> BuildGameSounds();

}  // namespace content
