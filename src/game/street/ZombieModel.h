#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/numbers/GameParamType.h"
#include "game/street/ModelWithView.h"
#include "game/street/ZombieState.h"
#include "game/street/ZombieView.h"

namespace engine {
class Transform;
}

namespace game {

class ComboModel;
class GameParam;
class GameProgress;
class ZombieContainer;

/// One zombie of the street: it runs straight at the car (or rides along in a horde), dies when shot,
/// tapped, auto-killed, rammed or when its life time runs out, pays soft money for the kills that pay, and
/// is removed a short delay after its death. A kill that pays is told (`StreetEvents::ZombieKilled`) for the
/// popup layer to show; a horde member's kill is also a hit of the horde combo (`ComboModel`).
///
/// Created by the `ZombieContainer`, which binds its view, starts it, updates it every frame and destroys
/// it. `Start` reads the street's stats and makes the two timers; `Update` advances them and moves a
/// running zombie. Everything the zombie listens to is scoped to it and ends with it.
class ZombieModel : public ModelWithView<ZombieView> {
public:
    /// Raised once, when the zombie dies (with or without pay).
    engine::Event<ZombieModel*> OnDie;
    /// Raised when the container is about to remove the zombie (destroyed after its death, cleared with the
    /// street, or removed from an arriving horde), so holders of it let go.
    engine::Event<ZombieModel*> OnRemoved;

    ZombieModel();
    ~ZombieModel() override;

    BaseModel* Start() override;
    void Update(float deltaTime) override;

    /// Starts the chase at the street's zombie speed, with a little spread per zombie.
    void Run();
    /// Places the view at a world position.
    void SetPosition(engine::Vector3 world);
    /// Re-parents the view, keeping its world placement.
    void SetParent(engine::Transform* parent);
    void SetState(ZombieState state);
    ZombieState State() const { return _state; }
    float Speed() const { return _speed; }
    /// The pay multiplier; 1 for single zombies, the combo multiplier for horde members.
    double Coefficient() const { return _coefficient; }
    /// The street's return: the view moves back by `delta` along z.
    void Return(float delta);

    /// A bullet or a tap hit it: death with pay from `Power`.
    void OnRaycast() override;
    /// The auto-kill gift: death with pay from `Power` and one more blood effect.
    void Kill();
    /// Hands the zombie to its container for removal.
    void Destroy();

    /// The car touched it: `layer` is the layer of the car's collider (body or bumper).
    void OnCarContact(int layer);

    /// Set by the container that owns the zombie.
    void SetContainer(ZombieContainer* container) { _container = container; }

    /// The soft money a kill pays and the number its popup shows.
    struct Pay {
        double Amount = 0.0;
        double Shown = 1.0;
        bool Critical = false;
    };
    /// The kill pay: `roll` is the draw from 1 to 100, a kill is critical when `criticalChance` ≥ `roll`.
    /// Whole parts are taken on doubles, so stats beyond the range of an int still pay.
    static Pay CalculatePay(double paramValue, double criticalChance, int roll, double criticalCoefficient,
                            double coefficient, std::int32_t region);

private:
    void Death(GameParamType parameter);
    void Die();
    void ShowEffect();
    void ReportKillToChallenges(ZombieState stateBeforeDeath);
    double ParamValue(GameParamType type) const;

    ZombieState _state = ZombieState::None;
    float _speed = 0.0f;
    std::shared_ptr<GameProgress> _lifeTime;
    std::shared_ptr<GameProgress> _deleteDelay;
    std::shared_ptr<GameParam> _power;
    std::shared_ptr<GameParam> _passivePower;
    std::shared_ptr<GameParam> _criticalChance;
    float _criticalCoefficient = 0.0f;
    double _coefficient = 1.0;
    ZombieContainer* _container = nullptr;
    /// The street's horde combo, found when the zombie starts.
    ComboModel* _combo = nullptr;
    engine::Event<>::Subscription _lifeTimeDone;
    engine::Event<>::Subscription _deleteDelayDone;
};

}  // namespace game
