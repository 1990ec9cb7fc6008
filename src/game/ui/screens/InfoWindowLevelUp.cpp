/*
 * Runs a pooled label through one timed showing: a linear tween counts progress from 0 to 1, and
 * its completion pushes the label back to the pool. Show and Hide both kill the running tween
 * first.
 */
#include "game/ui/screens/InfoWindowLevelUp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "game/core/EngineServices.h"
#include "game/street/Pool.h"

namespace game {

InfoWindowLevelUp::~InfoWindowLevelUp() {
    _tween.Kill();
}

void InfoWindowLevelUp::SetText(const std::string& text) {
    if (engine::Text* label = _text.Get()) label->SetText("+" + text);
}

void InfoWindowLevelUp::PlaceAtDefaultPos() {
    if (engine::RectTransform* rect = GetRectTransform()) rect->SetAnchoredPosition(_defaultPos);
}

void InfoWindowLevelUp::Show() {
    _tween.Kill();
    // Clears the last run's value, so ShownProgress reads 0 before the tween's first step.
    _progress = 0.0f;
    GameObject().SetActive(true);
    engine::Ref<InfoWindowLevelUp> self(this);
    _tween = EngineServices::Tweens()
                 .FromTo<float>(
                     [self](float value) {
                         if (self) self->_progress = value;
                     },
                     0.0f, 1.0f, SHOW_TIME)
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(engine::UpdateMode::Manual)
                 .SetLink([self] { return static_cast<bool>(self); })
                 .OnComplete([self] {
                     if (self) Pool::PushToPool<InfoWindowLevelUp>(self.Get());
                 });
}

void InfoWindowLevelUp::Hide() {
    // Killed before the push, so this run cannot complete later and push the label a second time.
    _tween.Kill();
    Pool::PushToPool<InfoWindowLevelUp>(this);
}

}  // namespace game
