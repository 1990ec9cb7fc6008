#include "game/ui/screens/ResourceBubbleUI.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/EngineServices.h"
#include "game/core/EnumTools.h"
#include "game/core/Random.h"
#include "game/street/GameResources.h"

namespace game {

namespace resource_bubble_detail {

/// The card id a bubble's value names: its integer part, 0 for values no card can have.
int CardId(double value) {
    if (!std::isfinite(value)) return 0;
    const double id = std::trunc(value);
    if (id < 0.0 || id > static_cast<double>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(id);
}

}  // namespace resource_bubble_detail

ResourceBubbleUI& ResourceBubbleUI::SetTimings(float firstPhaseDuration, float secondPhaseDuration,
                                               float secondPhaseDelay) {
    _firstPhaseDuration = firstPhaseDuration;
    _secondPhaseDuration = secondPhaseDuration;
    _secondPhaseDelay = secondPhaseDelay;
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetPositions(engine::Vector2 start, engine::Vector2 target) {
    _startMovePos = start;
    _middlePos = start;
    _targetPos = target;
    _delta = {};
    engine::Transform& transform = Transform();
    transform.SetPosition({start.x, start.y, transform.Position().z});
    transform.SetLocalScale(engine::Vector3::One());
    // Shown when its tween starts, so a staggered bubble does not sit at the start meanwhile.
    GameObject().SetActive(false);
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetRange(int range) {
    // Where a bubble scatters is a look only: the presentation stream leaves the game's draws alone.
    const engine::Vector2 offset = Random::Presentation().InsideUnitCircle() * static_cast<float>(range);
    _middlePos = _startMovePos + offset;
    _delta = _middlePos - _startMovePos;
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::SetDelay(float delay) {
    _tween.SetDelay(delay);
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::Play() {
    _phase = Phase::First;
    StartPhase(_firstPhaseDuration, 0.0f);
    return *this;
}

ResourceBubbleUI& ResourceBubbleUI::Redraw(BubbleTypes type, double value) {
    engine::Image* image = _image.Get();
    if (image == nullptr) return *this;
    std::shared_ptr<const engine::Sprite> sprite;
    switch (type) {
        case BubbleTypes::Card:
            sprite = CardAvatar(resource_bubble_detail::CardId(value));
            break;
        case BubbleTypes::Box:
            sprite = GameResources::GetSprite("Box");
            break;
        case BubbleTypes::Soft:
        case BubbleTypes::Hard:
        case BubbleTypes::Potion:
        case BubbleTypes::Skull:
            sprite = GameResources::GetSprite("Icon" + EnumTools::Name(type));
            break;
        case BubbleTypes::Star:
            break;
    }
    // Without a sprite catalogue (or for stars) the icon the template drew stays.
    if (sprite) image->SetSprite(std::move(sprite));
    return *this;
}

void ResourceBubbleUI::OnCompleted() {
    _tween.Kill();
    _tween = {};
    OnEventCompleted.Invoke(this);
}

void ResourceBubbleUI::OnDestroy() {
    _tween.Kill();
}

void ResourceBubbleUI::StartPhase(float duration, float delay) {
    _tween.Kill();
    _progress = 0.0f;
    engine::Tweener& tweener = EngineServices::Tweens();
    const engine::Ref<ResourceBubbleUI> self(this);
    _tween = tweener.FromTo<float>(
        [self](float value) {
            if (ResourceBubbleUI* bubble = self.Get()) bubble->_progress = value;
        },
        0.0f, 1.0f, duration);
    _tween.SetEase(_phase == Phase::First ? engine::Ease::OutCubic : engine::Ease::InCubic)
        .SetUpdate(engine::UpdateMode::Manual)
        .SetDelay(delay)
        .SetLink([self] { return static_cast<bool>(self); })
        .OnStart([self] {
            if (ResourceBubbleUI* bubble = self.Get()) bubble->GameObject().SetActive(true);
        })
        .OnUpdate([self] {
            if (ResourceBubbleUI* bubble = self.Get()) bubble->ApplyProgress();
        })
        .OnComplete([self] {
            if (ResourceBubbleUI* bubble = self.Get()) bubble->OnPhaseEnded();
        });
}

void ResourceBubbleUI::OnPhaseEnded() {
    if (_phase == Phase::First) {
        _phase = Phase::Second;
        _startMovePos = _middlePos;
        _delta = _targetPos - _middlePos;
        StartPhase(_secondPhaseDuration, _secondPhaseDelay);
        return;
    }
    OnCompleted();
}

void ResourceBubbleUI::ApplyProgress() {
    const engine::Vector2 position = _startMovePos + _delta * _progress;
    engine::Transform& transform = Transform();
    transform.SetPosition({position.x, position.y, transform.Position().z});
}

std::shared_ptr<const engine::Sprite> ResourceBubbleUI::CardAvatar(int) {
    // The card catalogue and its avatar table arrive with the cards. Until then no card has a name to look
    // its avatar up by, and the catalogue answers an unknown name with its placeholder.
    const std::string avatarName;
    return GameResources::GetSprite(avatarName);
}

}  // namespace game
