/*
 * Routes each service request to the engine of the current context, looked up afresh on every
 * call, so nothing is cached here and a change of context takes effect at once. The accessors
 * returning references go straight to that engine, while those returning pointers ask Available
 * first and answer null without one.
 */
#include "game/core/EngineServices.h"

#include "engine/app/Engine.h"
#include "game/core/Context.h"

namespace game {

namespace engine_services_detail {

engine::Engine& Current() {
    return Context::Current().Engine();
}

}  // namespace engine_services_detail

using engine_services_detail::Current;

bool EngineServices::Available() {
    // TryCurrent can answer null, so the null test must come before HasEngine.
    const Context* context = Context::TryCurrent();
    return context != nullptr && context->HasEngine();
}

engine::FrameClock& EngineServices::Time() {
    return Current().Time();
}

engine::InputState& EngineServices::Input() {
    return Current().Input();
}

engine::WallClock& EngineServices::Wall() {
    return Current().Wall();
}

engine::Scene& EngineServices::GetScene() {
    return Current().GetScene();
}

engine::Tweener& EngineServices::Tweens() {
    return Current().Tweens();
}

engine::Resources& EngineServices::Assets() {
    return Current().Assets();
}

engine::PhysicsWorld& EngineServices::Physics() {
    return Current().Physics();
}

engine::UiSystem& EngineServices::Ui() {
    return Current().Ui();
}

engine::IVibrator& EngineServices::Vibrator() {
    return Current().Vibrator();
}

engine::Event<bool>& EngineServices::FocusChangedEvent() {
    return Current().FocusChangedEvent;
}

engine::PreferenceStore* EngineServices::Prefs() {
    // Current is evaluated only once Available is true; calling it without a context or engine
    // would break the promise of a null answer.
    return Available() ? Current().Prefs() : nullptr;
}

engine::IAudioOutput* EngineServices::Audio() {
    return Available() ? Current().Audio() : nullptr;
}

engine::IRewardedVideoProvider* EngineServices::RewardedVideos() {
    return Available() ? Current().RewardedVideos() : nullptr;
}

}  // namespace game
