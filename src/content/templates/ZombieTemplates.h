#pragma once

#include <vector>

#include "game/numbers/BalanceEnums.h"

namespace content {

/// Registers the zombie templates (one per street kind: First to Sixth, each wearing its mesh's colours)
/// and the horde formation, in that catalogue order.
void RegisterZombieTemplates();

/// The street kinds that have a zombie template, in catalogue order: what a balance's streets may name.
std::vector<game::ZombieType> ZombieTemplateKinds();

}  // namespace content
