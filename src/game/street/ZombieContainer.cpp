/*
 * Spawns, kills and removes the street's zombies, drawing their views from the pool by kind.
 * `SetZombieType` has to come before `SpawnZombie`, which picks the view by the stored kind.
 * Removal goes through `Destroy`, called by `Clear` or by a zombie whose delete delay is over;
 * until then a killed zombie stays in the list.
 */
#include "game/street/ZombieContainer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EnumTools.h"
#include "game/numbers/BalanceValidator.h"
#include "game/numbers/GameBalance.h"
#include "game/street/Pool.h"
#include "game/street/Prefabs.h"
#include "game/street/StreetScene.h"

namespace game {

namespace zombie_container_detail {

Predicate<ZombieView> OfKind(game::ZombieType type) {
    return [type](const ZombieView& view) { return view.ZombieType() == type; };
}

bool HasTemplate(game::ZombieType type) {
    return Prefabs::LoadPrefab<ZombieView>(OfKind(type)) != nullptr;
}

}  // namespace zombie_container_detail

BaseModel* ZombieContainer::Init() {
    // A kind without a template is only logged; start-up goes on, and `SetZombieType` picks a
    // substitute later.
    if (const std::shared_ptr<const GameBalance> balance = GameBalance::Current()) {
        for (const std::string& line :
             BalanceValidator::ValidateZombieKinds(*balance, zombie_container_detail::HasTemplate))
            engine::Log::Error("GameBalance: " + line);
    }
    return ModelsContainer::Init();
}

void ZombieContainer::SetZombieType(game::ZombieType type) {
    if (!zombie_container_detail::HasTemplate(type)) {
        const ZombieView* first = Prefabs::LoadPrefab<ZombieView>();
        if (first != nullptr) {
            engine::Log::Error("ZombieContainer: there is no zombie template of kind " + EnumName(type) +
                               "; the street's zombies are " + EnumName(first->ZombieType()));
            type = first->ZombieType();
        } else {
            engine::Log::Error("ZombieContainer: there is no zombie template, so no zombie comes out");
        }
    }
    _zombieType = type;
    Pool::Spawn<ZombieView>(WARM_UP_COUNT, zombie_container_detail::OfKind(type));
}

ZombieModel* ZombieContainer::SpawnZombie() {
    ZombieModel* zombie = Create(true);
    // The container and the view come before `Start`, which prepares the view and skips that step
    // without one.
    zombie->SetContainer(this);
    zombie->SpawnView(StreetScene::ZombieContainer(), true, zombie_container_detail::OfKind(_zombieType));
    zombie->Start();
    return zombie;
}

void ZombieContainer::Destroy(ZombieModel* zombie) {
    const bool held = std::any_of(
        All.begin(), All.end(), [zombie](const std::unique_ptr<ZombieModel>& model) { return model.get() == zombie; });
    if (!held) return;
    // Listeners run while the zombie still has its view; it leaves the list last, since the steps
    // before still use it.
    zombie->OnRemoved.Invoke(zombie);
    zombie->DestroyView();
    Remove(zombie);
}

void ZombieContainer::KillAll() {
    for (ZombieModel* zombie : Where(nullptr)) {
        // One kill's listeners may remove other zombies, so each pointer is looked up again before
        // use.
        if (Get([zombie](const ZombieModel& model) { return &model == zombie; }) != nullptr) zombie->Kill();
    }
}

void ZombieContainer::Clear() {
    for (ZombieModel* zombie : Where(nullptr))
        Destroy(zombie);
}

void ZombieContainer::ReturnAll(float delta) {
    for (ZombieModel* zombie : Where(nullptr))
        zombie->Return(delta);
}

int ZombieContainer::AliveCount() const {
    // Dead zombies are held until their delete delay ends: with 10 held and 3 of them dead, this
    // gives 7.
    return static_cast<int>(std::count_if(All.begin(), All.end(), [](const std::unique_ptr<ZombieModel>& zombie) {
        return zombie->State() != ZombieState::Die;
    }));
}

}  // namespace game
