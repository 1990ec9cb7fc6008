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

    // (2) physics: debris bodies, then trigger reports; nothing is supposed to move while time stands still
    if (_time.DeltaTime() > 0.0f) _physics.Step(_time.DeltaTime());

    // (3) interface pointer dispatch: a press handled here is seen by this frame's updates
    _ui.DispatchPointer(_input);

    // (4) update callbacks, the game's frame loop first
    _scene.RunUpdates(_time.DeltaTime());

    // (5) the tween facility's own step: interface animations on unscaled time
    _tweens.AutoStep(_time.DeltaTime(), _time.UnscaledDeltaTime());

    // (6) animation joins with the street's visuals.

    // (7) late updates, then the interface layout (panels fitted to their texts, then lists)
    _scene.RunLateUpdates();
    _ui.LayoutPass();
    _cameras.RunFollow();  // last, so every move of the frame is caught up

    // (8) end-of-frame destroys
    _scene.EndOfFrame(_time.DeltaTime());
}

void Engine::SetFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    FocusChangedEvent.Invoke(_focused);
}

}  // namespace engine
