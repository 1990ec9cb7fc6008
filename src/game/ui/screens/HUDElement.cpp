#include "game/ui/screens/HUDElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/GameFlag.h"
#include "game/core/Models.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameModel.h"
#include "game/texts/TimeAndValuesDrawer.h"
#include "game/ui/framework/BaseButton.h"

namespace game {

void HUDElement::Init() {
    if (BaseButton* button = _button.Get()) {
        engine::Ref<HUDElement> self(this);
        button->SetCallback([self] {
            if (HUDElement* element = self.Get()) element->OnPressedButton();
        });
    }
    _game = Models::Get<GameModel>();
    const bool dailyUnlocked = _game != nullptr && _game->Flags.Has(GameFlag::DailyRewardUnlocked);
    const bool boostUnlocked = _game != nullptr && _game->Flags.Has(GameFlag::DoubleIncomeButton);
    if (_type == GamePlayElement::DailyRewards) GameObject().SetActive(dailyUnlocked);
    if (_type == GamePlayElement::VideoBoostButton) GameObject().SetActive(boostUnlocked);
}

void HUDElement::UpdateText() {
    if (_type != GamePlayElement::DailyRewards || _game == nullptr) return;
    // The daily reward's countdown runs on its timer; the label keeps its last text once the time is up,
    // and only the background says whether the countdown still runs.
    const std::shared_ptr<GameProgress> timer = _game->GetProgress(GameParamType::DailyRewardTimer);
    if (!timer) return;
    const double left = timer->TargetValue() - timer->CurrentValue();
    if (left > 0.0) {
        if (engine::Text* label = _text.Get())
            label->SetText(TimeAndValuesDrawer::GetTimeStr(static_cast<float>(left), 2, false));
    }
    if (engine::Transform* back = _textBack.Get()) back->GameObject().SetActive(!timer->IsPaused());
}

void HUDElement::OnPressedButton() {
    // The video boost, daily reward and offer windows are not in the game yet: the press only clicks.
}

}  // namespace game
