#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/BaseModel.h"

namespace game {

class ModelSelectionCollider;
class SceneInteractionModel;
class SwipeTrailModel;

/// The finger on the street, read once a frame: while it is held the turret fires at what lies under it
/// and the swipe trail follows it; while a boss is out, short taps hit the boss and quick swipes across it
/// make the turret fire at it.
///
/// A registered model made by the loader and updated every frame. `Init` links the scene interaction model
/// and reads the swipe dead zone; `Start` takes the swipe trail the game model made. The first frame of a
/// press does not fire yet; the frame of the release still does.
class InputModel : public BaseModel {
public:
    /// The longest press, in seconds, that still taps the boss.
    static constexpr float TAP_MAX_TIME = 0.4f;
    /// The depth along the camera at which the touch point becomes a world point.
    static constexpr float OFFSET_Z = -10.0f;

    /// Set by the game model while a boss is on the street.
    bool HasBoss = false;

    BaseModel* Init() override;
    BaseModel* Start() override;
    void Update(float deltaTime) override;

    /// The boss tap: the first boss under the finger is hit; the press timing starts over either way.
    void Tap();
    /// The boss swipe: a finger moved further than the dead zone across the boss fires at it and starts a
    /// new swipe segment where the finger is.
    void CheckSwipe();
    void ResetSwipe();
    /// The press sets the drag, the release clears it.
    void CheckDrag();

    /// Whether the street ignores the finger this frame (the whole input step is skipped).
    bool InputSkipped() const;

    /// Uses this trail instead of the game model's (set before `Start` or at any time; null for none).
    void SetSwipeTrail(SwipeTrailModel* trail) { _swipeTrail = trail; }

    // Read-outs for the tutorial and the tests.
    bool Dragging() const { return _drag; }
    bool Tapping() const { return _tap; }
    float TapTime() const { return _tapTime; }
    bool Swiping() const { return _isSwiping; }
    engine::Vector2 TapPosition() const { return _tapPosition; }
    engine::Vector2 SwipeDelta() const { return _swipeDelta; }
    engine::Vector3 Direction() const { return _direction; }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float squaredPixels) { _deadZone = squaredPixels; }

private:
    /// The tutorial's tip blocks the street while it is shown; the tutorial arrives later, so never yet.
    bool TutorialShowsTip() const { return false; }
    /// An interface item took the pointer in this very frame.
    bool InterfaceTookPointer() const;
    SceneInteractionModel* SceneInteraction() const;
    /// The boss selection collider on a hit's object, or null.
    static ModelSelectionCollider* BossOf(const engine::RaycastHit& hit);

    engine::Vector3 _direction;
    bool _drag = false;
    bool _tap = false;
    float _tapTime = 0.0f;
    engine::Vector2 _tapPosition;
    engine::Vector2 _swipeDelta;
    bool _isSwiping = false;
    float _deadZone = 0.0f;
    /// The boss's selection collider under the finger at the last swipe check.
    engine::Ref<ModelSelectionCollider> _bossSelection;

    SceneInteractionModel* _sceneInteraction = nullptr;
    SwipeTrailModel* _swipeTrail = nullptr;
    std::vector<engine::RaycastHit> _hits;
};

}  // namespace game
