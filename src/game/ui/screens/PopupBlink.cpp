/*
 * Builds a two-step tween sequence on a label, with scale and colour moving together to the peak
 * and then back together. Play goes through Stop first, so a run starts from scale one and white
 * even when it interrupts another.
 */
#include "game/ui/screens/PopupBlink.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void PopupBlink::Play(engine::Tweener& tweener, engine::Text& label) {
    Stop(&label);
    // The default 0.25 s splits into 0.125 s up and 0.125 s back.
    const float half = Duration * 0.5f;
    engine::Transform& transform = label.Transform();
    const engine::Vector3 peak{PeakScale, PeakScale, PeakScale};
    _sequence = tweener.CreateSequence();
    _sequence.Append(engine::UiTweens::LocalScale(tweener, transform, peak, half).SetEase(engine::Ease::OutQuad))
        .Join(engine::UiTweens::GraphicColor(tweener, label, FlashColor, half).SetEase(engine::Ease::OutQuad))
        .Append(engine::UiTweens::LocalScale(tweener, transform, engine::Vector3::One(), half)
                    .SetEase(engine::Ease::InQuad))
        .Join(
            engine::UiTweens::GraphicColor(tweener, label, engine::Color::White(), half).SetEase(engine::Ease::InQuad));
    _sequence.SetUpdate(engine::UpdateMode::Manual);
    // The test asks a Ref instead of keeping the raw pointer, so the sequence can tell when its
    // label is gone.
    _sequence.SetLink([ref = engine::Ref<engine::Text>(&label)] { return static_cast<bool>(ref); });
}

void PopupBlink::Stop(engine::Text* label) {
    _sequence.Kill();
    _sequence = {};
    // Owners pass null while being destroyed: the sequence ends and no label is touched.
    if (label == nullptr) return;
    label->Transform().SetLocalScale(engine::Vector3::One());
    label->SetColor(engine::Color::White());
}

}  // namespace game
