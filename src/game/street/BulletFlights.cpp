/*
 * Keeps a weapon's launched bullets in one vector, where each entry pairs a reference to the
 * bullet with the subscription that reports its arrival. Moving a bullet can raise that event at
 * once, and its handler may call `Remove` on this same vector while `UpdateAll` is still walking
 * it. Erasing an entry also destroys its subscription.
 */
#include "game/street/BulletFlights.h"

#include <algorithm>
#include <utility>

#include "game/street/BulletView.h"

namespace game {

void BulletFlights::Add(BulletView* bullet, Arrival arrival) {
    if (bullet == nullptr) return;
    Flight flight;
    flight.Bullet = bullet;
    flight.Subscription = engine::Event<BulletView*>::Subscription(bullet->OnShootTarget, std::move(arrival));
    _flights.push_back(std::move(flight));
}

bool BulletFlights::Remove(BulletView* bullet) {
    auto found = std::find_if(_flights.begin(), _flights.end(),
                              [bullet](const Flight& flight) { return flight.Bullet.Get() == bullet; });
    if (found == _flights.end()) return false;
    _flights.erase(found);
    return true;
}

void BulletFlights::UpdateAll(float deltaTime) {
    for (std::size_t i = 0; i < _flights.size();) {
        BulletView* bullet = _flights[i].Bullet.Get();
        if (bullet == nullptr) {
            // Destroyed with the scene: nothing to move or to recycle.
            _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        bullet->UpdateMe(deltaTime);
        // An arrival removes its own bullet; the next one then sits at this index.
        if (i < _flights.size() && _flights[i].Bullet.Get() == bullet) ++i;
    }
}

void BulletFlights::StopAll() {
    // The list is emptied before any bullet is touched, so a `Remove` call made during the loop
    // finds nothing, returns false and cannot invalidate the iteration.
    std::vector<Flight> flights = std::move(_flights);
    _flights.clear();
    for (Flight& flight : flights) {
        flight.Subscription.Reset();
        if (BulletView* bullet = flight.Bullet.Get()) bullet->SetState(BulletState::Stopped);
    }
}

BulletView* BulletFlights::At(std::size_t index) const {
    return index < _flights.size() ? _flights[index].Bullet.Get() : nullptr;
}

}  // namespace game
