#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {

/// The full-screen loading window: a fill bar that shows the loader's progress, and the one-second fake
/// loading shown between streets.
///
/// Part of the interface root from the start and open from the first frame; the loader takes it with
/// `GameUI::GetBeforeInit`, sets its fill after every loading step and closes it when loading ends. For a
/// fake loading the loader opens it again and steps it with `UpdateMe` while the game stands still behind
/// it. The slider and the label are editor data this flow never sets.
class LoadingWindow final : public engine::ComponentOf<LoadingWindow, BaseWindow> {
public:
    LoadingWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_loading);
        v(_slider);
        v(_label);
        v(_emulateCurves);
    }

    // Editor values.
    /// The progress bar.
    engine::Ref<engine::Image> _loading;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Text> _label;
    /// Each maps 0..1 of an emulation's time to a 0..1 fill; one is drawn at random per emulation.
    std::vector<engine::AnimationCurve> _emulateCurves;

    /// The current game context's loading window (the registry's `GetBeforeInit`).
    static LoadingWindow* GetBeforeInit();

    /// Opens the window for an emulated loading of `time` seconds along one of the curves.
    void EmulateLoading(float time);
    /// The emulation step: the fill follows the curve; past the emulation's length `OnCompleteEmulate` is
    /// raised and the window closes.
    void UpdateMe(float deltaTime) override;

    bool IsOpen() const { return IsOpened(); }
    float Fill() const;
    void SetFill(float fill);

    /// Raised when an emulation has run its length, just before the window closes.
    engine::Event<> OnCompleteEmulate;

private:
    engine::AnimationCurve _emulateCurve;
    float _emulateLoading = 0.0f;
    float _openedTime = 0.0f;
};

}  // namespace game
