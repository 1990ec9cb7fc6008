#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/BaseModel.h"
#include "game/core/FlagsContainer.h"
#include "game/street/InteractionFlags.h"
#include "game/street/PhysicsLayers.h"

namespace engine {
class Camera;
}

namespace game {

class CarModel;
class ModelSelectionCollider;

/// The street's side of the finger: whether the scene may be tapped or dragged right now, and the fire
/// request that turns a held finger into shots.
///
/// A registered model made by the loader. `Flags` starts empty: the HUD sets `WindowOpened` while a window
/// is open above it, the tutorial sets and clears the two ignore flags. The input model calls `OnSceneTap`
/// every frame the finger is held on the scene. The car container hands it the car whose turret it aims.
class SceneInteractionModel : public BaseModel {
public:
    /// Longest reach of the finger's ray, in world units from the camera's near plane.
    static constexpr float RAY_DISTANCE = 100.0f;

    FlagsContainer<InteractionFlags> Flags;

    /// Raised for every target handed to the turret (the finger's picks and the boss swipe), before the
    /// turret is asked.
    engine::Event<ModelSelectionCollider*> ShotRequested;

    bool IgnoreDrag() const;
    bool IgnoreTaps() const;
    /// Both taps and drags are ignored: the input step does nothing.
    bool IgnoreSceneInteraction() const;

    /// The per-frame fire request: every pickable thing under the finger except the boss is offered to the
    /// turret (only the first offer in a shot interval fires), then the tap sound plays.
    void OnSceneTap();

    /// Asks the car's turret to aim and fire at `target` at once. Nothing without a car or a target.
    void RequestShot(ModelSelectionCollider* target);

    /// The car whose turret the finger aims (null for none). Its turret is asked for at every shot: a new
    /// body of the car brings a turret of its own.
    void SetCar(const CarModel* car) { _car = car; }
    const CarModel* Car() const { return _car; }

    /// Every selection collider under the screen point, nearest first, through the game camera. Empty when
    /// there is no camera.
    static void RaycastSelection(engine::Vector2 screenPoint, std::vector<engine::RaycastHit>& hits);
    /// The same through a given camera.
    static void RaycastSelection(const engine::Camera& camera, engine::Vector2 screenPoint,
                                 std::vector<engine::RaycastHit>& hits);
    /// The selection component on a hit's object, or null.
    static ModelSelectionCollider* SelectionOf(const engine::RaycastHit& hit);

private:
    void PlayTapSound();

    std::vector<engine::RaycastHit> _hits;
    const CarModel* _car = nullptr;
};

}  // namespace game
