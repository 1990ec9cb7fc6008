#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "content/layouts/CameraRig.h"
#include "engine/app/Engine.h"
#include "engine/app/FrameInput.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/GameTestKit.h"
#include "game/core/BaseModel.h"
#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/street/GameCamera.h"
#include "game/street/InputModel.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/SceneInteractionModel.h"

namespace scene_input_test {

/// An entity that counts the taps its selection collider hands it.
class TappedModel : public game::BaseModel {
public:
    int raycasts = 0;
    void OnRaycast() override { ++raycasts; }
};

/// The street's input pieces on a given engine: the camera rig, the scene interaction and input models,
/// pickable targets, and a journal of the shots the turret was asked for.
struct SceneRig {
    static constexpr float FRAME = 1.0f / 60.0f;

    engine::Engine& engine;
    game::GameCamera* rig = nullptr;
    game::SceneInteractionModel* scene = nullptr;
    game::InputModel* input = nullptr;
    std::vector<std::unique_ptr<TappedModel>> models;
    std::vector<game::ModelSelectionCollider*> shots;

    /// `deadZone` is the swipe dead zone in squared pixels.
    explicit SceneRig(engine::Engine& e, float deadZone = 2500.0f) : engine(e) {
        auto balance = std::make_shared<game::GameBalance>();
        balance->SwipeDeadZone = deadZone;
        balance->Zoom = 4.0f;
        balance->ZoomTime = 1.0f;
        balance->FishRotateSpeed = 2.0f;
        game::GameBalance::Use(balance);
        rig = &content::BuildCameraRig(engine.GetScene());
        scene = game::Models::Add<game::SceneInteractionModel>();
        input = game::Models::Add<game::InputModel>();
        scene->ShotRequested.Subscribe([this](game::ModelSelectionCollider* target) { shots.push_back(target); });
    }

    engine::Camera& Camera() const { return *game::GameCamera::EngineCam(); }

    /// A pickable sphere on the selection layer at `world`, bound to a fresh counting model.
    game::ModelSelectionCollider& AddTarget(game::ModelSelectionType type, engine::Vector3 world, float radius = 0.8f) {
        engine::GameObject& object = engine.GetScene().CreateGameObject("Target");
        object.SetLayer(3);
        object.Transform().SetPosition(world);
        object.AddComponent<engine::SphereCollider>(engine::Vector3::Zero(), radius, true);
        auto& selection = object.AddComponent<game::ModelSelectionCollider>();
        selection.SetType(type);
        models.push_back(std::make_unique<TappedModel>());
        selection.Model = models.back().get();
        return selection;
    }
    TappedModel& ModelOf(const game::ModelSelectionCollider& selection) const {
        return *static_cast<TappedModel*>(selection.Model);
    }

    /// Where the camera shows a world point, in screen pixels.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 screen = Camera().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    /// One engine frame with these events, then the game's frame loop as far as the street's input goes:
    /// the manual tweens, then the input model.
    void Frame(std::vector<engine::InputEvent> events = {}) {
        engine::FrameInput frame;
        frame.unscaledDeltaTime = FRAME;
        frame.events = std::move(events);
        engine.RunFrame(frame);
        engine.Tweens().ManualStep(engine.Time().DeltaTime(), engine.Time().UnscaledDeltaTime());
        input->Update(engine.Time().DeltaTime());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    /// Shots asked for since the last call, and forgets them.
    std::vector<game::ModelSelectionCollider*> TakeShots() { return std::exchange(shots, {}); }
    int CountShotsAt(const game::ModelSelectionCollider* target) {
        int count = 0;
        for (const game::ModelSelectionCollider* shot : TakeShots())
            count += shot == target ? 1 : 0;
        return count;
    }
};

/// A bare engine and game context for the rig, with the log captured.
using SceneBoard = game_test::GameTestKit;

}  // namespace scene_input_test
