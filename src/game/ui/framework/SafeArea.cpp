/*
 * Polls the safe area every frame and turns it from pixels into panel anchors. The area comes from
 * the simulated device of the current context if one is set, otherwise from the screen. `Awake`
 * must have found the panel before an area can reach it, and the last area handled is remembered
 * so that unchanged frames do no layout work.
 */
#include "game/ui/framework/SafeArea.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"

namespace game {

namespace safe_area_detail {

struct SimState {
    DeviceType sim = DeviceType::None;
};

}  // namespace safe_area_detail

SafeArea::SafeArea() {
    WantUpdate(true);
}

DeviceType SafeArea::Sim() {
    return Context::Current().Get<safe_area_detail::SimState>().sim;
}

void SafeArea::SetSim(DeviceType device) {
    Context::Current().Get<safe_area_detail::SimState>().sim = device;
}

engine::Rect SafeArea::GetSafeArea() {
    const DeviceType sim = Sim();
    if (sim != DeviceType::None) return SafeAreaData::Get(sim);
    return EngineServices::Ui().GetScreen().SafeArea();
}

void SafeArea::Awake() {
    _panel = GameObject().GetRectTransform();
}

void SafeArea::Update(float) {
    const engine::Rect area = GetSafeArea();
    if (area != _lastSafeArea) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(engine::Rect rect) {
    _lastSafeArea = rect;
    engine::RectTransform* panel = _panel.Get();
    if (panel == nullptr) return;
    const engine::Screen& screen = EngineServices::Ui().GetScreen();
    const float width = screen.Width();
    const float height = screen.Height();
    // Guards the divisions below; written as a negated test, it turns away NaN as well as zero and
    // negative sizes.
    if (!(width > 0.0f) || !(height > 0.0f)) return;
    // With an axis off, the area spans the whole screen on it, so its anchors come out as 0 and 1
    // whatever the side flags say.
    if (!_x) {
        rect.x = 0.0f;
        rect.width = width;
    }
    if (!_y) {
        rect.y = 0.0f;
        rect.height = height;
    }
    engine::Vector2 anchorMin{0.0f, 0.0f};
    engine::Vector2 anchorMax{1.0f, 1.0f};
    if (_left) anchorMin.x = rect.x / width;
    if (_right) anchorMax.x = (rect.x + rect.width) / width;
    // On a screen 2000 high, an area with y 100 and height 1800 gives vertical anchors 0.05 and
    // 0.95.
    if (_bottom) anchorMin.y = rect.y / height;
    if (_top) anchorMax.y = (rect.y + rect.height) / height;
    panel->SetAnchorMin(anchorMin);
    panel->SetAnchorMax(anchorMax);
}

}  // namespace game
