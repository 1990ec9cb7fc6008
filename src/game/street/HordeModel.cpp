/*
 * Moves one view in a straight line and lets the zombies parented to its points ride along.
 * `Setup` and the creation of the view have to come before `Start`. Each member is listed twice,
 * in `_zombies` for walking the group and in `_members` with its subscriptions, so `Drop` takes it
 * out of both. `Update` ends the horde through its container, which calls back into `Destroy` and
 * then removes the model; `Update` therefore touches nothing of its own after that call.
 */
#include "game/street/HordeModel.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "game/core/EngineServices.h"
#include "game/core/Random.h"
#include "game/numbers/GameBalance.h"
#include "game/street/HordeContainer.h"
#include "game/street/StreetScene.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"

namespace game {

HordeModel::HordeModel() = default;

HordeModel::~HordeModel() {
    // The delayed turn captures a bare `this`, so it must not outlive the model.
    _lookAt.Kill();
}

void HordeModel::Setup(HordeContainer* hordes, ZombieContainer* zombies, engine::Vector3 point,
                       engine::Vector3 target) {
    _hordes = hordes;
    _zombieContainer = zombies;
    _point = point;
    _target = target;
}

BaseModel* HordeModel::Start() {
    // Without a balance the base speed is zero and the horde still moves at 1.0 to 1.5 units a
    // second; a `ZombieSpeed` of 3 gives 4.0 to 4.5.
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    // Hordes run a little faster than single zombies, so they cross before the car has passed.
    _speed = (balance ? balance->ZombieSpeed : 0.0f) + Random::Range(1.0f, 1.5f);
    if (engine::Transform* transform = Transform(); transform != nullptr && View() != nullptr)
        transform->SetPosition(_point);
    // Comes after the view is placed, because members take the world positions of its points.
    SpawnMembers();
    _lookAt.Kill();
    if (EngineServices::Available())
        _lookAt = EngineServices::Tweens().DelayedCall(LOOK_AT_DELAY, [this] { LookAtTarget(); });
    return ModelWithView::Start();
}

void HordeModel::SpawnMembers() {
    HordeView* view = View();
    if (view == nullptr || _zombieContainer == nullptr) return;
    for (engine::Transform* point : view->ZombiePoints()) {
        ZombieModel* zombie = _zombieContainer->SpawnZombie();
        zombie->SetPosition(point->Position());
        zombie->SetParent(point);
        zombie->SetState(ZombieState::Horde);
        Member member{zombie, {}, {}};
        // A member can leave by dying or by being removed without a death; both must be heard, or
        // a bare pointer to a zombie that is gone would stay in the lists.
        member.Died =
            engine::Event<ZombieModel*>::Subscription(zombie->OnDie, [this](ZombieModel* dead) { OnMemberDie(dead); });
        member.Removed =
            engine::Event<ZombieModel*>::Subscription(zombie->OnRemoved, [this](ZombieModel* gone) { Drop(gone); });
        _members.push_back(std::move(member));
        _zombies.push_back(zombie);
    }
}

void HordeModel::Update(float deltaTime) {
    if (_destroyed) return;
    // A horde whose members are all gone is removed as on arrival, so neither it nor its view lingers.
    if (_zombies.empty()) {
        if (_hordes != nullptr) _hordes->Destroy(this);
        return;
    }
    engine::Transform* transform = Transform();
    if (transform == nullptr || View() == nullptr) return;
    const engine::Vector3 next = engine::Vector3::MoveTowards(transform->Position(), _target, _speed * deltaTime);
    transform->SetPosition(next);
    const engine::Vector3 left{_target.x - next.x, _target.y - next.y, _target.z - next.z};
    // The distance is compared squared, so 0.01 means 0.1 units: with 0.09 left the square is
    // 0.0081 and the horde has arrived, with 0.2 left it is 0.04 and it goes on.
    if (left.SqrMagnitude() < ARRIVAL_DISTANCE_SQUARED && _hordes != nullptr) _hordes->Destroy(this);
}

void HordeModel::Return(float delta) {
    _point.z -= delta;
    _target.z -= delta;
    engine::Transform* transform = Transform();
    if (transform == nullptr || View() == nullptr) return;
    // Moving the view drags its children, so their world positions are noted first and put back
    // afterwards. With a `delta` of 10, a view at z 50 goes to 40 and a member at 52 would slip to
    // 42, but is set back to 52. A member without a transform gets a zero entry to keep the
    // indices in step.
    std::vector<engine::Vector3> placed;
    placed.reserve(_zombies.size());
    for (ZombieModel* zombie : _zombies)
        placed.push_back(zombie->Transform() != nullptr ? zombie->Transform()->Position() : engine::Vector3::Zero());
    engine::Vector3 position = transform->Position();
    position.z -= delta;
    transform->SetPosition(position);
    for (std::size_t i = 0; i < _zombies.size(); ++i)
        _zombies[i]->SetPosition(placed[i]);
}

void HordeModel::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    _lookAt.Kill();
    // The lists are emptied and the subscriptions dropped before any zombie is destroyed, so a
    // removal notice can't reach `Drop` and change the list during the walk.
    std::vector<Member> members = std::move(_members);
    _members.clear();
    _zombies.clear();
    for (Member& member : members) {
        member.Died.Reset();
        member.Removed.Reset();
    }
    if (_zombieContainer != nullptr) {
        for (Member& member : members)
            _zombieContainer->Destroy(member.Zombie);
    }
    // The view goes last, since the members hang from its points.
    DestroyView();
}

void HordeModel::LookAtTarget() {
    if (_destroyed) return;
    // The formation turns first because its points swing round with it; each member then faces the
    // target from its new place.
    if (HordeView* view = View()) view->LookAtHorizontal(_target);
    for (ZombieModel* zombie : _zombies) {
        if (ZombieView* view = zombie->View()) view->LookAtHorizontal(_target);
    }
}

void HordeModel::OnMemberDie(ZombieModel* zombie) {
    // The dead stay where they fell while the horde moves on.
    zombie->SetParent(StreetScene::ZombieContainer());
    // Leaving the lists at death lets `Update` end the horde while the bodies still lie on the
    // street.
    Drop(zombie);
}

void HordeModel::Drop(ZombieModel* zombie) {
    _zombies.erase(std::remove(_zombies.begin(), _zombies.end(), zombie), _zombies.end());
    _members.erase(std::remove_if(_members.begin(), _members.end(),
                                  [zombie](const Member& member) { return member.Zombie == zombie; }),
                   _members.end());
}

}  // namespace game
