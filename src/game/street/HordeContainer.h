#pragma once

#include "engine/core/Vector3.h"
#include "game/street/HordeModel.h"
#include "game/street/ModelsContainer.h"

namespace game {

/// Holds the hordes crossing the street and updates them.
///
/// Registered in the model registry by the loader, after the zombie container, whose zombies the hordes
/// are made of. The game model spawns through it when its horde timer allows.
class HordeContainer : public ModelsContainer<HordeModel> {
public:
    /// A new, started horde at `point` heading for `target`, its view under the zombie root.
    HordeModel* SpawnHorde(engine::Vector3 point, engine::Vector3 target);
    /// Destroys the horde (members without pay, view back to the pool) and removes it; nothing for a horde
    /// this container does not hold.
    void Destroy(HordeModel* horde);
    /// Destroys every horde.
    void Clear();
    /// The street's return for every horde.
    void ReturnAll(float delta);
};

}  // namespace game
