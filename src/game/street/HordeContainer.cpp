/*
 * Creates hordes, ends them and shifts them with the street.
 */
#include "game/street/HordeContainer.h"

#include <algorithm>

#include "game/core/Models.h"
#include "game/street/StreetScene.h"
#include "game/street/ZombieContainer.h"

namespace game {

HordeModel* HordeContainer::SpawnHorde(engine::Vector3 point, engine::Vector3 target) {
    HordeModel* horde = Create(true);
    // The order matters: `Start` places the view at the point given here and spawns members on the
    // points of that view.
    horde->Setup(this, Models::Get<ZombieContainer>(), point, target);
    horde->SpawnView(StreetScene::ZombieContainer());
    horde->Start();
    return horde;
}

void HordeContainer::Destroy(HordeModel* horde) {
    // Only addresses are compared, so a pointer to a horde that is already gone is turned away
    // without being read.
    const bool held = std::any_of(All.begin(), All.end(),
                                  [horde](const std::unique_ptr<HordeModel>& model) { return model.get() == horde; });
    if (!held) return;
    horde->Destroy();
    Remove(horde);
}

void HordeContainer::Clear() {
    for (HordeModel* horde : Where(nullptr))
        Destroy(horde);
}

void HordeContainer::ReturnAll(float delta) {
    for (HordeModel* horde : Where(nullptr))
        horde->Return(delta);
}

}  // namespace game
