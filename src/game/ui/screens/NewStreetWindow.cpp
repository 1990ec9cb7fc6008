#include "game/ui/screens/NewStreetWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFlag.h"
#include "game/numbers/Reward.h"
#include "game/state/GameModel.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace game {

namespace new_street_detail {

/// The unlock flag that remembers the street-2 crystals were paid, so reopening the window there (the
/// street change from the go-to window stays on the same street) pays nothing more.
constexpr GameFlag STREET_TWO_GIFT_PAID = GameFlag::FirstReward;

void SetLocalized(const engine::Ref<engine::Text>& text, std::string_view token) {
    if (engine::Text* label = text.Get()) label->SetText(Localization::Localized(token));
}

}  // namespace new_street_detail

void NewStreetWindow::Init() {
    _game = GameModel::Instance();
    if (BaseButton* button = Button()) button->SetCallback([this] { OnPressedContinue(); });
    BaseWindow::Init();
    UpdateLocalization();
}

BaseWindow* NewStreetWindow::Open() {
    namespace d = new_street_detail;
    if (_game == nullptr) _game = GameModel::Instance();
    const std::int32_t region = _game != nullptr ? _game->Region() : 1;
    _paidHard = 0.0;
    if (region == 2) {
        if (engine::Text* boxes = _boxesText.Get())
            boxes->SetText("x" + std::to_string(static_cast<int>(STREET_TWO_HARD)));
        if (_game != nullptr && !_game->Flags.Has(d::STREET_TWO_GIFT_PAID)) {
            _game->Flags.Set(d::STREET_TWO_GIFT_PAID);
            _game->ClaimReward(RewardType::Hard, STREET_TWO_HARD, 0);
            _paidHard = STREET_TWO_HARD;
        }
        if (engine::Image* image = _image.Get()) image->SetSprite(GameResources::GetSprite("crystals"));
    }
    WriteIncome();
    RunNewStreetBoost();
    return BaseWindow::Open();
}

void NewStreetWindow::UpdateLocalization() {
    namespace d = new_street_detail;
    BaseWindow::UpdateLocalization();
    d::SetLocalized(_title, "new_street");
    d::SetLocalized(_youGotText, "you_got_the_following");
    if (BaseButton* button = Button()) button->SetText("continue");
    // An open window follows a language change at once; a closed one writes its income when it opens.
    if (IsOpened()) WriteIncome();
}

void NewStreetWindow::WriteIncome() {
    engine::Text* income = _incomeText.Get();
    if (income == nullptr) return;
    const std::int32_t region = _game != nullptr ? _game->Region() : 1;
    income->SetText("<sprite name=Soft> " + Localization::Localized("cash_title") + " x" +
                    std::to_string(static_cast<std::int64_t>(region) * 2 - 2));
}

void NewStreetWindow::OnPressedContinue() {
    Close();
    ResourceBubblesContainer* bubbles = GameUI::Get<ResourceBubblesContainer>();
    BaseButton* button = Button();
    if (bubbles == nullptr || button == nullptr) return;
    const engine::Vector3 from = button->Transform().Position();
    const std::int32_t region = _game != nullptr ? _game->Region() : 1;
    // The bubbles show what was paid: boxes from the third street on, the crystals only when they came.
    if (region >= 3)
        bubbles->Show(BubbleTypes::Box, static_cast<double>(_boxes), engine::Vector2{from.x, from.y});
    else
        bubbles->Show(BubbleTypes::Hard, _paidHard, engine::Vector2{from.x, from.y});
}

void NewStreetWindow::RunNewStreetBoost() {}

}  // namespace game
