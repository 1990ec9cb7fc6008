#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"

namespace game {

/// The full-screen loading window: a fill bar that shows the loader's progress, and the one-second fake
/// loading shown between streets. Visible from the first frame; the loader sets its fill and closes it.
///
/// One per game context (`GetBeforeInit` hands it out before the interface registry is initialised).
class LoadingWindow {
public:
    LoadingWindow();

    /// The context's loading window.
    static LoadingWindow* GetBeforeInit();

    /// Starts an emulated loading of `time` seconds along one of the emulation curves, drawn at random.
    void EmulateLoading(float time);
    /// The emulation step, while an emulation runs.
    void UpdateMe(float deltaTime);

    void Open() { _open = true; }
    void Close() { _open = false; }
    bool IsOpen() const { return _open; }

    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = fill; }

    /// Raised when an emulation has run its length, just before the window closes.
    engine::Event<> OnCompleteEmulate;

    /// Editor values: each maps 0..1 of the emulation's time to a 0..1 fill.
    std::vector<engine::AnimationCurve> _emulateCurves;

private:
    engine::AnimationCurve _emulateCurve;
    float _emulateLoading = 0.0f;
    float _openedTime = 0.0f;
    float _fill = 0.0f;
    bool _open = true;
};

}  // namespace game
