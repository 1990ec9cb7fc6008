#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "game/state/GameSounds.h"

namespace content {

/// The game's sounds as recipes: blips and sweeps for the interface, the finger's shot, the hits, kills,
/// coins, purchases and refusals of the street, a few spare effects, and the street's music loop.
std::vector<engine::SoundRecipe> GameSoundRecipes();

/// The sound player's list for the main scene, each clip made once per process from its recipe. The
/// street's music joins the list with the street.
std::vector<game::GameSound> BuildGameSounds();

}  // namespace content
