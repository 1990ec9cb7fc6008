#include "content/layouts/MainScene.h"

#include "content/layouts/CameraRig.h"
#include "content/layouts/InterfaceRootLayout.h"
#include "content/sounds/GameSoundRecipes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/app/MainGame.h"
#include "game/state/GameSounds.h"

namespace content {

void BuildMainScene(engine::Scene& scene) {
    // The interface first: the loader takes its loading window as the game starts up.
    BuildInterfaceRoot(scene);

    // The street camera before the game: the game model makes it follow the car once the street is built.
    BuildCameraRig(scene);

    // Built inactive so the containers are in place before MainGame wakes and publishes them.
    engine::GameObject& root = scene.CreateGameObject("MainGame");
    root.SetActive(false);
    auto container = [&](const char* name) {
        return engine::Ref<engine::Transform>(&scene.CreateGameObject(name, &root.Transform()).Transform());
    };
    root.AddComponent<game::GameSounds>()._sounds = BuildGameSounds();
    auto& main = root.AddComponent<game::MainGame>();
    main._carContainer = container("CarContainer");
    main._victimContainer = container("VictimContainer");
    main._giftContainer = container("GiftContainer");
    main._bossContainer = container("BossContainer");
    main._swipeTrailContainer = container("SwipeTrailContainer");
    main._vfxContainer = container("VfxContainer");
    main._zombieContainer = container("ZombieContainer");
    main._soldierContainer = container("SoldierContainer");
    main._propContainer = container("PropContainer");
    root.SetActive(true);
}

}  // namespace content
