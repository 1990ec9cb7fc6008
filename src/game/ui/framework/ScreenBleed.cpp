/*
 * Cancels the parent's inset by giving the panel full anchors and offsets that reach back out to
 * the screen edges. It runs in the late update so that it sees the anchors the parent received
 * earlier in the frame. The parent's own offsets are not read, so the result fits the screen only
 * when they are zero.
 */
#include "game/ui/framework/ScreenBleed.h"

#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/core/EngineServices.h"

namespace game {

ScreenBleed::ScreenBleed() {
    WantLateUpdate(true);
}

void ScreenBleed::LateUpdate() {
    engine::RectTransform* panel = GameObject().GetRectTransform();
    engine::Transform* parentTransform = GameObject().Transform().Parent();
    if (panel == nullptr || parentTransform == nullptr) return;
    const engine::RectTransform* parent = parentTransform->GameObject().GetRectTransform();
    if (parent == nullptr) return;
    const engine::Screen& screen = EngineServices::Ui().GetScreen();
    const engine::Vector2 size{screen.Width(), screen.Height()};
    const engine::Vector2 low = parent->AnchorMin();
    const engine::Vector2 high = parent->AnchorMax();
    // With parent anchors 0.05 to 1 on a width of 2000, the left offset is -100 and the right one
    // 0.
    const engine::Vector2 offsetMin{-low.x * size.x, -low.y * size.y};
    const engine::Vector2 offsetMax{(1.0f - high.x) * size.x, (1.0f - high.y) * size.y};
    // Each value is written only when it differs, so a frame without changes does not touch the
    // rect.
    if (panel->AnchorMin() != engine::Vector2{0.0f, 0.0f}) panel->SetAnchorMin({0.0f, 0.0f});
    if (panel->AnchorMax() != engine::Vector2{1.0f, 1.0f}) panel->SetAnchorMax({1.0f, 1.0f});
    if (panel->OffsetMin() != offsetMin) panel->SetOffsetMin(offsetMin);
    if (panel->OffsetMax() != offsetMax) panel->SetOffsetMax(offsetMax);
}

}  // namespace game
