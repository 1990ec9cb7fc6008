#pragma once

#include "game/street/BossModel.h"
#include "game/street/ModelsContainer.h"

namespace game {

/// Holds the one boss model of the game and carries it into the save.
///
/// Registered in the model registry by the loader. `Init` warms up one boss view in the pool before the
/// base start-up; `SpawnBoss` hands out the boss model (made on first use); the save restores it through
/// `CopyFrom` while loading.
class BossContainer : public ModelsContainer<BossModel> {
public:
    BaseModel* Init() override;
    /// The boss model: the first of `All`, made and initialised on first use.
    BossModel* SpawnBoss();
    void Destroy(BossModel* boss);
    /// Every boss of a loaded container hands its saved progress to this container's boss.
    void CopyFrom(const BossContainer& source);

    template <class V>
    void Visit(V& v) {
        v("IsRaycasted", IsRaycasted);
        v("All", All);
    }
};

}  // namespace game
