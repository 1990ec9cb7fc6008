#include "game/street/CarSlot.h"

#include "engine/scene/Transform.h"
#include "game/street/ZombieModel.h"

namespace game {

void CarSlot::SetZombie(ZombieModel* zombie) {
    Release();
    if (zombie == nullptr) return;
    _currentZombie = zombie;
    _zombieDied = engine::Event<ZombieModel*>::Subscription(zombie->OnDie, [this](ZombieModel*) { Release(); });
    _zombieRemoved = engine::Event<ZombieModel*>::Subscription(zombie->OnRemoved, [this](ZombieModel*) { Release(); });
    if (engine::Transform* view = zombie->Transform()) {
        view->SetParent(_zombiePoint.Get(), true);
        view->SetLocalPosition(engine::Vector3::Zero());
    }
}

ZombieModel* CarSlot::CurrentZombie() const {
    // The subscription lapses with the zombie's event, so a zombie that went away without a word reads as
    // gone instead of dangling.
    return _zombieDied.Active() ? _currentZombie : nullptr;
}

void CarSlot::Clear() {
    Release();
    BaseView::Clear();
}

void CarSlot::Release() {
    _zombieDied.Reset();
    _zombieRemoved.Reset();
    _currentZombie = nullptr;
}

}  // namespace game
