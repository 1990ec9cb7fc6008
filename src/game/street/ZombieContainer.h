#pragma once

#include <cstdint>

#include "game/numbers/BalanceEnums.h"
#include "game/street/ModelsContainer.h"
#include "game/street/ZombieModel.h"

namespace game {

/// Holds every zombie of the street, single runners and horde members alike, and updates them.
///
/// Registered in the model registry by the loader. The game model gives it the street's zombie kind when a
/// street's views load (`SetZombieType`, which warms the pool up), spawns through it, and clears it when a
/// street is completed. It counts the kills that paid, for the runner's reports.
class ZombieContainer : public ModelsContainer<ZombieModel> {
public:
    /// Zombie views warmed up per street kind.
    static constexpr int WARM_UP_COUNT = 35;

    /// Checks, once the templates and the balance are loaded, that every street's zombie kind has a
    /// template; each one that has none is logged as a balance error.
    BaseModel* Init() override;

    /// The street's kind; a kind without a template is logged and the catalogue's first kind comes out in
    /// its place, so the street is never empty.
    void SetZombieType(game::ZombieType type);
    game::ZombieType ZombieType() const { return _zombieType; }

    /// A new, started zombie with a view of the street's kind under the zombie root (no view when the
    /// catalogue has no template of that kind).
    ZombieModel* SpawnZombie();
    /// Gives the zombie's view back and removes it; nothing for a zombie this container does not hold.
    void Destroy(ZombieModel* zombie);
    /// Kills every living zombie with pay (the auto-kill gift).
    void KillAll();
    /// Removes every zombie without pay (a street is completed).
    void Clear();
    /// The street's return for every zombie.
    void ReturnAll(float delta);

    /// Zombies not in state `Die`.
    int AliveCount() const;
    /// Kills that paid since the start.
    std::int64_t Kills() const { return _kills; }
    void CountKill() { ++_kills; }

private:
    game::ZombieType _zombieType = game::ZombieType::None;
    std::int64_t _kills = 0;
};

}  // namespace game
