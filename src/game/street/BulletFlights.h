#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class BulletView;

/// The bullets one weapon has in the air, in firing order, each with the weapon's arrival subscription.
///
/// Owned by a weapon (`TurretView`, `GunView`). The subscriptions end with the list, so a bullet never
/// calls back into a weapon that is gone. `UpdateAll` moves every bullet by index and re-reads the count,
/// because an arrival removes its bullet during the walk.
class BulletFlights {
public:
    using Arrival = std::function<void(BulletView*)>;

    BulletFlights() = default;
    // A copied weapon starts with nothing in the air.
    BulletFlights(const BulletFlights&) {}
    BulletFlights& operator=(const BulletFlights&) = delete;

    /// Adds a launched bullet; `arrival` runs when it raises its `OnShootTarget`.
    void Add(BulletView* bullet, Arrival arrival);
    /// Drops the bullet and its subscription; false when it is not in the list.
    bool Remove(BulletView* bullet);
    /// One frame of flight for every bullet.
    void UpdateAll(float deltaTime);
    /// Ends every subscription and stops every bullet without a hit; they go back to the pool as usual.
    void StopAll();

    std::size_t Count() const { return _flights.size(); }
    bool Empty() const { return _flights.empty(); }
    /// The bullet at `index` in firing order (null once it was destroyed).
    BulletView* At(std::size_t index) const;

private:
    struct Flight {
        engine::Ref<BulletView> Bullet;
        engine::Event<BulletView*>::Subscription Subscription;
    };
    std::vector<Flight> _flights;
};

}  // namespace game
