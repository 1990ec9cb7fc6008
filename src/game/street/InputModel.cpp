/*
 * Turns the pointer into shots, boss hits and trail movement. `Update` works in a fixed order: it
 * leaves early if input is skipped, acts on a drag noted in an earlier frame, handles the boss tap
 * and swipe, and only then lets `CheckDrag` note a press or release for the next frame. A press
 * during a boss fight opens a tap and a swipe at once; they share `_tapPosition` and the `_hits`
 * buffer.
 */
#include "game/street/InputModel.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModel.h"
#include "game/street/GameCamera.h"
#include "game/street/InterfacePointer.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/SceneInteractionModel.h"
#include "game/street/SwipeTrailModel.h"

namespace game {

BaseModel* InputModel::Init() {
    _sceneInteraction = Models::Get<SceneInteractionModel>();
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    // Without a balance the zone keeps its value, zero unless `SetDeadZone` was called, and at
    // zero the slightest movement counts as a swipe.
    if (balance) _deadZone = balance->SwipeDeadZone;
    return BaseModel::Init();
}

BaseModel* InputModel::Start() {
    if (_swipeTrail == nullptr) {
        if (GameModel* game = GameModel::Instance()) _swipeTrail = game->SwipeTrail();
    }
    return BaseModel::Start();
}

SceneInteractionModel* InputModel::SceneInteraction() const {
    // Covers a scene model registered after `Init`; the result isn't stored, so the lookup repeats
    // on each call.
    return _sceneInteraction != nullptr ? _sceneInteraction : Models::Get<SceneInteractionModel>();
}

bool InputModel::InterfaceTookPointer() const {
    return InterfacePointer::LastTakenFrame() == EngineServices::Time().FrameCount();
}

bool InputModel::InputSkipped() const {
    const SceneInteractionModel* scene = SceneInteraction();
    return (scene != nullptr && scene->IgnoreSceneInteraction()) || TutorialShowsTip() || InterfaceTookPointer();
}

ModelSelectionCollider* InputModel::BossOf(const engine::RaycastHit& hit) {
    ModelSelectionCollider* selection = SceneInteractionModel::SelectionOf(hit);
    return selection != nullptr && selection->Type() == ModelSelectionType::Boss ? selection : nullptr;
}

void InputModel::Update(float deltaTime) {
    const engine::InputState& input = EngineServices::Input();
    if (InputSkipped()) {
        // A finger lifted while the street is not listening would otherwise leave the turret firing on
        // after the window closes; with no finger down, nothing is held.
        if (!input.PointerHeld()) {
            _drag = false;
            _tap = false;
            _tapTime = 0.0f;
            ResetSwipe();
        }
        // With the finger still down the drag and tap are kept, so firing goes on once the street
        // listens again; skipped time isn't added to the press.
        return;
    }

    const engine::Vector2 touch = input.PointerPosition();
    if (const engine::Camera* camera = GameCamera::EngineCam())
        _direction = camera->ScreenToWorldPoint(engine::Vector3(touch.x, touch.y, OFFSET_Z));

    if (_drag) {
        if (SceneInteractionModel* scene = SceneInteraction()) scene->OnSceneTap();
        if (_swipeTrail != nullptr) _swipeTrail->Move(_direction);
    }

    if (HasBoss) {
        if (input.PointerDown()) {
            _tap = true;
            _isSwiping = true;
            _tapPosition = touch;
        }
        if (input.PointerUp()) {
            // Closing the swipe here makes `CheckSwipe` below measure zero, so the frame of the
            // release never counts as a swipe.
            ResetSwipe();
            // The time is added at the end of each frame, the press frame included. In frames of
            // 0.1 seconds, a release in the fourth frame reads about 0.3 and taps, while one in
            // the sixth reads about 0.5 and doesn't.
            if (_tap && _tapTime <= TAP_MAX_TIME) {
                Tap();
            } else {
                _tapTime = 0.0f;
                _tap = false;
            }
        }
        CheckSwipe();
        if (_tap) _tapTime += deltaTime;
    }

    // A skipped frame never gets here, so a press that begins in one sets no drag, and holding on
    // doesn't fire until the finger comes down again.
    CheckDrag();
    BaseModel::Update(deltaTime);
}

void InputModel::Tap() {
    SceneInteractionModel::RaycastSelection(EngineServices::Input().PointerPosition(), _hits);
    for (const engine::RaycastHit& hit : _hits) {
        if (ModelSelectionCollider* boss = BossOf(hit)) {
            boss->OnRaycast();
            break;
        }
    }
    _bossSelection.Reset();
    _tapTime = 0.0f;
    _tap = false;
}

void InputModel::CheckSwipe() {
    const engine::Vector2 touch = EngineServices::Input().PointerPosition();
    _bossSelection.Reset();
    _swipeDelta = engine::Vector2{};
    if (_isSwiping) _swipeDelta = engine::Vector2{touch.x - _tapPosition.x, touch.y - _tapPosition.y};

    // Both sides are squared pixels. With a dead zone of 400, which is 20 pixels, a move of 15 by
    // 15 gives 450 and counts, while 12 by 12 gives 288 and doesn't.
    if (_swipeDelta.SqrMagnitude() > _deadZone) {
        // The finger's ray is cast only for a swipe that counts, the one thing that reads what it hits (a
        // boss fight would otherwise cast it through the whole street every frame). The last hit decides: a
        // swipe counts for the boss only when nothing lies beyond it under the finger.
        SceneInteractionModel::RaycastSelection(touch, _hits);
        for (const engine::RaycastHit& hit : _hits)
            _bossSelection = BossOf(hit);
        if (ModelSelectionCollider* boss = _bossSelection.Get()) {
            if (SceneInteractionModel* scene = SceneInteraction()) scene->RequestShot(boss);
        }
        // The new segment starts whether or not the boss was hit, so one long drag can ask for
        // several shots, each after another dead zone's length.
        ResetSwipe();
        _isSwiping = true;
        _tapPosition = touch;
    }
}

void InputModel::ResetSwipe() {
    _bossSelection.Reset();
    _isSwiping = false;
    _tapPosition = engine::Vector2{};
    _swipeDelta = engine::Vector2{};
}

void InputModel::CheckDrag() {
    const engine::InputState& input = EngineServices::Input();
    if (input.PointerDown()) _drag = true;
    // Checked second, so a press and release within one frame leave no drag behind.
    if (input.PointerUp()) _drag = false;
}

}  // namespace game
