#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/IVibrator.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiSystem.h"

namespace engine {
class IAudioOutput;
class IRewardedVideoProvider;
class PreferenceStore;
}  // namespace engine

namespace game {

/// The engine as the game uses it: the few services the game and its content reach, each routed to the
/// engine of the current `Context`. The game includes this instead of the whole engine, so what it needs
/// from the platform is listed here and nowhere else.
///
/// Every reference-returning service asserts that a context with an engine is current; check `Available`
/// first where the game may run without one (bare unit tests). The nullable services say so themselves.
class EngineServices {
public:
    /// Whether a context is current and runs on an engine.
    static bool Available();

    /// The frame clock: frame count, scaled and unscaled time and deltas, time scale, frame pacing.
    static engine::FrameClock& Time();
    /// The frame's input: pointer position and buttons, keys held, pressed and released this frame.
    static engine::InputState& Input();
    /// The wall clock (the device's date and time), for saves and offline earnings.
    static engine::WallClock& Wall();
    /// The scene every game object lives in.
    static engine::Scene& GetScene();
    /// The tweens and delayed calls; the game steps the manual ones from its frame loop.
    static engine::Tweener& Tweens();
    /// The assets: data, sprites, sounds and texts by name.
    static engine::Resources& Assets();
    /// The scene's colliders and bodies: ray casts, contacts, the layer matrix.
    static engine::PhysicsWorld& Physics();
    /// The interface: the screen and its safe area, the default font, interface ray casts.
    static engine::UiSystem& Ui();
    /// The phone's vibrator (a recording one where the device has none); never null.
    static engine::IVibrator& Vibrator();
    /// Raised between frames when the application gains (true) or loses (false) focus.
    static engine::Event<bool>& FocusChangedEvent();

    /// The player's preference store; null without an engine or when the app gave none.
    static engine::PreferenceStore* Prefs();
    /// Where the game's sound goes; null without an engine or when the app gave none (nothing plays).
    static engine::IAudioOutput* Audio();
    /// The rewarded-video service the app registered; null without an engine or when it gave none (every
    /// video is then granted at once).
    static engine::IRewardedVideoProvider* RewardedVideos();
};

}  // namespace game
