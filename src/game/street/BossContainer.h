#pragma once

#include "game/state/save/ISavedBosses.h"
#include "game/street/BossModel.h"
#include "game/street/ModelsContainer.h"

namespace game {

/// Holds the one boss model of the game and carries it into the save.
///
/// Registered in the model registry by the loader. `Init` warms up one boss view in the pool before the
/// base start-up; `SpawnBoss` hands out the boss model (made on first use); the save restores it through
/// `CopyFrom` while loading, through its save side (`ISavedBosses`).
class BossContainer : public ModelsContainer<BossModel>, public ISavedBosses {
public:
    BaseModel* Init() override;
    /// The boss model: the first of `All`, made and initialised on first use.
    BossModel* SpawnBoss();
    void Destroy(BossModel* boss);
    /// Every boss of a loaded container hands its saved progress to this container's boss.
    void CopyFrom(const BossContainer& source);

    std::string SaveText() override;
    void ReadSaved(const engine::JsonValue& json, const engine::JsonReadOptions& options) override;
    /// As `CopyFrom`; a saved part of another kind is ignored.
    void CopyFromSaved(const ISavedBosses& saved) override;
    /// Tells the save how a fresh boss container is made (done by the session; repeating it is harmless).
    static void RegisterWithSave();

    template <class V>
    void Visit(V& v) {
        v("IsRaycasted", IsRaycasted);
        v("All", All);
    }
};

}  // namespace game
