#include "engine/app/Engine.h"

namespace engine {

void Engine::RunFrame(const FrameInput& input) {
    // (0) the frame's platform events
    _time.BeginFrame(input.unscaledDeltaTime);
    _wall.Set(input.wallNow);
    _input.BeginFrame(input.events);
    for (const InputEvent& e : input.events) {
        if (e.type == InputEvent::Type::Focus) SetFocus(e.focused);
    }

    // (1) start callbacks
    _scene.RunPendingStarts();

    // (2) physics and (3) interface pointer dispatch join the schedule with the street and the interface.

    // (4) update callbacks, the game's frame loop first
    _scene.RunUpdates(_time.DeltaTime());

    // (5) the tween facility's own step: interface animations on unscaled time
    _tweens.AutoStep(_time.DeltaTime(), _time.UnscaledDeltaTime());

    // (6) animation joins with the street's visuals.

    // (7) late updates
    _scene.RunLateUpdates();

    // (8) end-of-frame destroys
    _scene.EndOfFrame(_time.DeltaTime());
}

void Engine::SetFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    FocusChangedEvent.Invoke(_focused);
}

}  // namespace engine
