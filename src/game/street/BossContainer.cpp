#include "game/street/BossContainer.h"

#include "engine/storage/JsonSerializer.h"
#include "game/street/Pool.h"

namespace game {

namespace boss_container_detail {

std::shared_ptr<ISavedBosses> MakeForSave() {
    return std::make_shared<BossContainer>();
}

// The save reads boss texts into containers made here, whichever part of the game reads a save first. The
// session registers it again by name, so a program whose linker would drop an unreferenced file still reads
// its bosses.
const bool MAKER_SET = (ISavedBosses::SetMaker(&MakeForSave), true);

}  // namespace boss_container_detail

void BossContainer::RegisterWithSave() {
    ISavedBosses::SetMaker(&boss_container_detail::MakeForSave);
}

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

std::string BossContainer::SaveText() {
    return engine::ToJson(*this);
}

void BossContainer::ReadSaved(const engine::JsonValue& json, const engine::JsonReadOptions& options) {
    engine::FromJsonValue(json, *this, nullptr, options);
}

void BossContainer::CopyFromSaved(const ISavedBosses& saved) {
    if (const auto* bosses = dynamic_cast<const BossContainer*>(&saved)) CopyFrom(*bosses);
}

}  // namespace game
