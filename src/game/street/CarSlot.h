#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/street/BaseView.h"

namespace game {

class ZombieModel;

/// A place on the car where one zombie can hang on.
///
/// Part of a car view's template. `SetZombie` seats a zombie on the slot's point; the slot is empty again
/// when that zombie dies or is removed from the street, and it never reads a zombie that is gone.
class CarSlot : public engine::ComponentOf<CarSlot, BaseView> {
public:
    CarSlot() = default;
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
        v(_zombiePoint);
    }

    /// Seats `zombie` on the point: its view is re-parented under the point at local position zero.
    void SetZombie(ZombieModel* zombie);
    bool IsEmpty() const { return CurrentZombie() == nullptr; }
    ZombieModel* CurrentZombie() const;

    void Clear() override;

    // Editor values.
    engine::Ref<engine::Transform> _zombiePoint;

private:
    void Release();

    ZombieModel* _currentZombie = nullptr;
    engine::Event<ZombieModel*>::Subscription _zombieDied;
    engine::Event<ZombieModel*>::Subscription _zombieRemoved;
};

}  // namespace game
