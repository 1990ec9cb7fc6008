#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/BaseModel.h"
#include "game/street/GameEffectType.h"

namespace engine {
class Transform;
}

namespace game {

class BaseGameEffect;

/// Plays the street's short effects: takes an effect of the asked kind from the pool, places and plays it
/// at a target, keeps it alive for three seconds and gives it back.
///
/// A registered model, made by the loader after the input models; `Start` (end of loading) finds the two
/// effect roots and warms up the blood splashes, `Update` (every frame of play) advances every playing
/// effect's live timer.
class GameEffectModel : public BaseModel {
public:
    /// Blood splashes made before play: about as many kills as a crowd gives in three seconds.
    static constexpr int BLOOD_WARM_UP = 30;

    GameEffectModel() = default;
    ~GameEffectModel() override;

    /// Roots to play under instead of the published ones, for a street built without the main scene
    /// (tools, tests). Either may be null; call before `Start`.
    void UseRoots(engine::Transform* world, engine::Transform* interfaceRoot);

    /// Finds the interface effect container, takes the world effect root (unless given with `UseRoots`)
    /// and warms up the blood splashes.
    BaseModel* Start() override;
    /// Advances every playing effect, then the model's components.
    void Update(float deltaTime) override;

    /// An effect of `type` played at `target`'s world position (and turned its way, for the kinds that
    /// turn), scaled by `scale`; `model` is the requester. Null, with nothing taken from the pool, without a
    /// target or for a kind that has no template; an effect without a particle system goes straight back.
    BaseGameEffect* Play(GameEffectType type, const BaseModel* model, const engine::Transform* target, float scale);
    /// An idle effect of the kind's class from the pool, under `parent`, or under the kind's own root when
    /// `parent` is null. Null for a value outside the kinds or when the kind has no template.
    BaseGameEffect* GetEffect(GameEffectType type, engine::Transform* parent);
    /// Drops the effect from the playing list (the effect does this itself when it hides).
    void Remove(const BaseGameEffect* effect);

    /// The effects playing now, oldest first.
    std::vector<BaseGameEffect*> Effects() const;
    /// The parent of blood and water splashes.
    engine::Transform* WorldRoot() const { return _vfxContainer.Get(); }
    /// The parent of interface effects.
    engine::Transform* InterfaceRoot() const { return _vfxUI.Get(); }

private:
    engine::Transform* DefaultParent(GameEffectType type) const;

    std::vector<engine::Ref<BaseGameEffect>> _effects;
    engine::Ref<engine::Transform> _vfxUI;
    engine::Ref<engine::Transform> _vfxContainer;
};

}  // namespace game
