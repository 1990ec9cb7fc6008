#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/street/HordeView.h"
#include "game/street/ModelWithView.h"

namespace game {

class HordeContainer;
class ZombieContainer;
class ZombieModel;

/// A group of zombies crossing the street together from one horde point to another; killing its members
/// builds the combo that multiplies their pay.
///
/// Created, started, updated and destroyed by the `HordeContainer`. `Start` places the formation, spawns
/// one member per point through the zombie container and, a moment later, turns everyone towards the end
/// point. `Update` carries the formation there; on arrival, or once its last member has died, the horde is
/// destroyed: remaining members go without pay and the view returns to the pool. Its member subscriptions
/// and its turn delay end with it.
class HordeModel : public ModelWithView<HordeView> {
public:
    /// Seconds between the spawn and the turn towards the end point.
    static constexpr float LOOK_AT_DELAY = 0.1f;
    /// Squared distance to the end point at which the horde has arrived.
    static constexpr float ARRIVAL_DISTANCE_SQUARED = 0.01f;

    HordeModel();
    ~HordeModel() override;

    /// Set by the container before `Start`.
    void Setup(HordeContainer* hordes, ZombieContainer* zombies, engine::Vector3 point, engine::Vector3 target);

    BaseModel* Start() override;
    void Update(float deltaTime) override;

    /// The street's return: the route moves back by `delta` along z, the members keep their world place
    /// (the zombie container moves them).
    void Return(float delta);
    /// Destroys the remaining members without pay, gives the view back and drops every subscription.
    void Destroy();

    const std::vector<ZombieModel*>& Zombies() const { return _zombies; }
    engine::Vector3 Target() const { return _target; }
    float Speed() const { return _speed; }

private:
    struct Member {
        ZombieModel* Zombie;
        engine::Event<ZombieModel*>::Subscription Died;
        engine::Event<ZombieModel*>::Subscription Removed;
    };

    void SpawnMembers();
    void LookAtTarget();
    void OnMemberDie(ZombieModel* zombie);
    void Drop(ZombieModel* zombie);

    std::vector<ZombieModel*> _zombies;
    std::vector<Member> _members;
    engine::Vector3 _point;
    engine::Vector3 _target;
    float _speed = 0.0f;
    bool _destroyed = false;
    HordeContainer* _hordes = nullptr;
    ZombieContainer* _zombieContainer = nullptr;
    engine::Tween _lookAt;
};

}  // namespace game
