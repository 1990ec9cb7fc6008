#pragma once

#include "engine/app/FrameInput.h"
#include "engine/core/Event.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CameraRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/IRewardedVideoProvider.h"
#include "engine/services/IVibrator.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class PreferenceStore;
class IAudioOutput;

/// The platform layer as the game sees it: the scene, the clocks, input, tweens, resources and storage,
/// stepped through one frame schedule that every backend calls.
///
/// Created by an app or a test next to the backend that drives it; it holds no game type. `RunFrame` runs,
/// in this order: (0) the frame's events — clock, wall clock, input, focus changes; (1) start callbacks of
/// components enabled since the last frame; (2) physics and triggers while the scaled delta is above 0;
/// (3) interface pointer dispatch; (4) update callbacks in registration order (the game's frame loop is the
/// first of them); (5) the tween facility's own step; (6) animation; (7) late updates, camera follow last;
/// (8) end-of-frame destroys. Drawing, audio and pacing are the backend's, after `RunFrame` returns.
class Engine {
public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void RunFrame(const FrameInput& input);

    FrameClock& Time() { return _time; }
    const FrameClock& Time() const { return _time; }
    InputState& Input() { return _input; }
    const InputState& Input() const { return _input; }
    WallClock& Wall() { return _wall; }
    Scene& GetScene() { return _scene; }
    Tweener& Tweens() { return _tweens; }
    Resources& Assets() { return _resources; }
    /// The scene's colliders, bodies, layer matrix and ray casts.
    PhysicsWorld& Physics() { return _physics; }
    const PhysicsWorld& Physics() const { return _physics; }
    /// The scene's cameras and follow cameras.
    CameraRegistry& Cameras() { return _cameras; }
    /// The interface: screen and safe area, default font, pointer and layout.
    UiSystem& Ui() { return _ui; }
    const UiSystem& Ui() const { return _ui; }

    /// The player's preference store; set by the app before the first frame (null in bare unit tests).
    PreferenceStore* Prefs() const { return _prefs; }
    void SetPrefs(PreferenceStore* prefs) { _prefs = prefs; }

    /// Where the game's sound goes: the desktop's sound device, or a recorder headless. Set by the app
    /// before the first frame; null plays nothing.
    IAudioOutput* Audio() const { return _audio; }
    void SetAudioOutput(IAudioOutput* audio) { _audio = audio; }

    /// The phone's vibrator. Until the app gives a device's, the engine's own recording one, which only
    /// keeps the pulses asked for (the desktop and the runner have no vibrator). Never null.
    IVibrator& Vibrator() const { return _vibrator != nullptr ? *_vibrator : _localVibrator; }
    /// The engine's own recording vibrator, whatever device is set.
    const RecordingVibrator& LocalVibrator() const { return _localVibrator; }
    /// Set by the app before the first frame; null goes back to the recording one.
    void SetVibrator(IVibrator* vibrator) { _vibrator = vibrator; }

    /// The rewarded-video service the app registered (the desktop's sponsor break, the runner's scripted
    /// answers); null when there is none, and then the game grants every video at once.
    IRewardedVideoProvider* RewardedVideos() const { return _rewardedVideos; }
    /// Set by the app before loading ends (the game takes it up as it starts); it must outlive the session.
    void SetRewardedVideos(IRewardedVideoProvider* provider) { _rewardedVideos = provider; }

    /// Whether the application has focus, as the last focus event said.
    bool Focused() const { return _focused; }
    /// Raised between frames (step 0) when the application gains or loses focus.
    Event<bool> FocusChangedEvent;
    /// Applies a focus change now (the frame's focus events come through here too); nothing when unchanged.
    void SetFocus(bool focused);

private:
    FrameClock _time;
    InputState _input;
    WallClock _wall;
    Scene _scene;
    PhysicsWorld _physics{_scene};
    CameraRegistry _cameras{_scene};
    Tweener _tweens;
    Resources _resources;
    UiSystem _ui{_scene, _resources};
    PreferenceStore* _prefs = nullptr;
    IAudioOutput* _audio = nullptr;
    mutable RecordingVibrator _localVibrator;
    IVibrator* _vibrator = nullptr;
    IRewardedVideoProvider* _rewardedVideos = nullptr;
    bool _focused = true;
};

}  // namespace engine
