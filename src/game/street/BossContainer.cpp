/*
 * Keeps a single boss model that every SpawnBoss call returns, and warms up one Toxic view for it.
 */
#include "game/street/BossContainer.h"

#include "game/street/Pool.h"

namespace game {

BaseModel* BossContainer::Init() {
    Pool::Spawn<BossView>(1, [](const BossView& view) { return view.Type() == BossType::Toxic; });
    return ModelsContainer<BossModel>::Init();
}

BossModel* BossContainer::SpawnBoss() {
    if (!All.empty()) return All.front().get();
    return Create(true);
}

void BossContainer::Destroy(BossModel* boss) {
    if (boss != nullptr) boss->Destroy();
}

// Each non-null saved boss is copied onto the same model, so a later entry overwrites an earlier
// one.
void BossContainer::CopyFrom(const BossContainer& source) {
    for (const std::unique_ptr<BossModel>& loaded : source.All) {
        if (loaded) SpawnBoss()->CopyFrom(*loaded);
    }
}

}  // namespace game
