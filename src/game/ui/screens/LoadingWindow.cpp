#include "game/ui/screens/LoadingWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Random.h"
#include "game/ui/framework/GameUI.h"

namespace game {

LoadingWindow* LoadingWindow::GetBeforeInit() {
    return GameUI::GetBeforeInit<LoadingWindow>();
}

float LoadingWindow::Fill() const {
    const engine::Image* bar = _loading.Get();
    return bar != nullptr ? bar->FillAmount() : 0.0f;
}

void LoadingWindow::SetFill(float fill) {
    if (engine::Image* bar = _loading.Get()) bar->SetFillAmount(fill);
}

void LoadingWindow::EmulateLoading(float time) {
    _openedTime = 0.0f;
    _emulateLoading = time;
    // The fill curve is a look: it comes from the presentation stream, so the loading screen's content never
    // moves a zombie of the next street.
    _emulateCurve = _emulateCurves.empty() ? engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)
                                           : Random::Presentation().RandomValue(_emulateCurves);
    SetFill(0.0f);
    Open();
}

void LoadingWindow::UpdateMe(float deltaTime) {
    if (_emulateLoading <= 0.0f) return;
    _openedTime += deltaTime;
    // The comparison is strict, so a step landing exactly on the length still draws the curve's
    // end at 1. In a 2-second emulation, 0.5 seconds reads the curve at 0.25.
    if (_openedTime > _emulateLoading) {
        OnCompleteEmulate.Invoke();
        Close();
        return;
    }
    SetFill(_emulateCurve.Evaluate(_openedTime / _emulateLoading));
    BaseWindow::UpdateMe(deltaTime);
}

}  // namespace game
