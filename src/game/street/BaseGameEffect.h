#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/BaseBehaviour.h"
#include "game/street/GameEffectType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class BaseModel;
class GameEffectModel;
class GameProgress;

/// One pooled effect: a particle system that plays at a point, stays on the street for three seconds
/// (whether or not its particles are done by then) and goes back to the pool.
///
/// Copied from its kind's template by the pool and played by the effect model, which also advances its
/// live timer every frame (`UpdateMe`); the engine never drives it. The kinds below differ in where they
/// are parented, what scale and rotation do and which pool entry they return to.
class BaseGameEffect : public BaseBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        BaseBehaviour::Fields(v);
        v(_type);
        v(_vfx);
    }

    static constexpr float LIVE_SECONDS = 3.0f;

    GameEffectType Type() const { return _type; }
    engine::ParticleSystem* Vfx() const;
    void SetVfx(engine::ParticleSystem* vfx);

    /// Plays the particle system only.
    virtual void Play();
    /// Moves to `position` (world), plays the particles and starts a fresh three-second live timer that
    /// hides the effect when it runs out. Without a particle system nothing happens at all.
    virtual void Play(engine::Vector3 position);
    virtual void SetScale(float /*scale*/) {}
    /// Turns the effect the way `target` faces, for the kinds that care.
    virtual void SetRotation(const engine::Transform* /*target*/) {}
    /// Leaves the model's playing list, stops the particles, pauses the live timer and goes back to the
    /// pool.
    virtual void Hide();
    /// Puts the effect back into its kind's pool entry.
    virtual void PushToPool() = 0;

    /// Advances the live timer by the frame's time.
    void UpdateMe(float deltaTime) override;

    /// True from `Play` at a point until `Hide`.
    bool IsPlaying() const;
    /// Seconds the current play has lasted so far (0 when idle).
    double LiveSeconds() const;

    void SetModel(GameEffectModel* model) { _gameEffectModel = model; }
    GameEffectModel* Model() const { return _gameEffectModel; }
    /// Who asked for the current play. Only remembered, never called: the requester may be gone by the
    /// time the effect ends.
    void SetPlayer(const BaseModel* player) { _player = player; }
    const BaseModel* Player() const { return _player; }

protected:
    explicit BaseGameEffect(GameEffectType type) : _type(type) {}

private:
    GameEffectType _type;
    engine::Ref<engine::ParticleSystem> _vfx;
    std::shared_ptr<GameProgress> _liveTime;
    engine::Event<>::Subscription _liveTimeDone;
    GameEffectModel* _gameEffectModel = nullptr;
    const BaseModel* _player = nullptr;
};

}  // namespace game
