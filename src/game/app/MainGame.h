#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class LoaderModel;

/// The one scene component the engine starts: it owns the frame loop and publishes the scene's container
/// roots, under which the street's views are spawned.
///
/// Built with the main scene before the first frame; its start-up runs when it wakes (before frame 1). Every
/// frame it runs the loader until loading has finished, then the game: the tween step, the models, the
/// interface, the autosave and the developer keys. While the application has no focus it does nothing.
class MainGame final : public engine::ComponentOf<MainGame> {
public:
    /// Parents for spawned views, set when the scene is built (editor values).
    engine::Ref<engine::Transform> _carContainer, _victimContainer, _giftContainer, _bossContainer,
        _swipeTrailContainer, _vfxContainer, _zombieContainer, _soldierContainer, _propContainer;

    template <class V>
    void Fields(V& v) {
        v(_carContainer);
        v(_victimContainer);
        v(_giftContainer);
        v(_bossContainer);
        v(_swipeTrailContainer);
        v(_vfxContainer);
        v(_zombieContainer);
        v(_soldierContainer);
        v(_propContainer);
    }

    // The published roots of the current game context, as the street holds them (`StreetScene`).
    static engine::Transform* Root();
    static engine::Transform* CarContainer();
    static engine::Transform* VictimContainer();
    static engine::Transform* GiftContainer();
    static engine::Transform* BossContainer();
    static engine::Transform* VfxContainer();
    static engine::Transform* ZombieContainer();
    static engine::Transform* SwipeTrailContainer();
    static engine::Transform* SoldierContainer();
    static engine::Transform* PropContainer();
    /// False while the application has no focus.
    static bool Active();

    /// Whether the developer keys (money, time scale, interface) work: on in the runner and debug builds.
    static void SetDeveloperKeys(bool enabled);
    /// The runtime switch of the developer keys and the game model's developer operations.
    static bool DeveloperKeys();

    LoaderModel* Loader() const { return _loader; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnLoaded();
    void OnApplicationFocusChanged(bool active);
    void DeveloperShortcuts();

    LoaderModel* _loader = nullptr;
    engine::EventToken _focusToken = 0;
};

}  // namespace game
