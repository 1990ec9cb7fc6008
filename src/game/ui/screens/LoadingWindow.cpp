#include "game/ui/screens/LoadingWindow.h"

#include <memory>

#include "game/frame/Context.h"
#include "game/frame/Random.h"

namespace game {

namespace {
struct LoadingWindowSlot {
    std::unique_ptr<LoadingWindow> window = std::make_unique<LoadingWindow>();
};
}  // namespace

LoadingWindow::LoadingWindow() {
    // A quick start, a short stall and a quick finish reads as real loading; a plain ramp is the other look.
    engine::AnimationCurve stall;
    stall.AddKey(0.0f, 0.0f);
    stall.AddKey(0.35f, 0.6f);
    stall.AddKey(0.7f, 0.7f);
    stall.AddKey(1.0f, 1.0f);
    _emulateCurves.push_back(stall);
    _emulateCurves.push_back(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
}

LoadingWindow* LoadingWindow::GetBeforeInit() {
    return Context::Current().Get<LoadingWindowSlot>().window.get();
}

void LoadingWindow::EmulateLoading(float time) {
    _openedTime = 0.0f;
    _emulateLoading = time;
    _emulateCurve = Random::RandomValue(_emulateCurves);
    _fill = 0.0f;
    Open();
}

void LoadingWindow::UpdateMe(float deltaTime) {
    if (_emulateLoading <= 0.0f) return;
    _openedTime += deltaTime;
    if (_openedTime > _emulateLoading) {
        OnCompleteEmulate.Invoke();
        Close();
        return;
    }
    _fill = _emulateCurve.Evaluate(_openedTime / _emulateLoading);
}

}  // namespace game
