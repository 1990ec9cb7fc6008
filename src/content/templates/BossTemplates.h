#pragma once

#include "game/numbers/BalanceEnums.h"

namespace engine {
class GameObject;
}

namespace game {
class BossView;
}

namespace content {

/// Registers the four boss templates (Toxic, Mummy, Farm, Chain) with the entity catalogue, in that order.
void RegisterBossTemplates();

/// Builds one boss under `root`, which already carries `view`: body, health bar, colliders and rag-doll.
void BuildBossTemplate(game::BossType type, game::BossView& view, engine::GameObject& root);

}  // namespace content
