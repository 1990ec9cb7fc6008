#include "game/ui/screens/NewStreetWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/numbers/Reward.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace game {

namespace new_street_detail {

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
    if (_game == nullptr) _game = GameModel::Instance();
    const std::int32_t street = _game != nullptr ? _game->Region() : 1;
    _paidHard = 0.0;
    // The flag is set before anything is given, so a gift can never be handed out twice.
    const GameFlag once = WelcomeFlagOf(street);
    const bool give = _game != nullptr && once != GameFlag::None && !_game->Flags.Has(once);
    if (give) _game->Flags.Set(once);
    if (street == 2) {
        if (engine::Text* boxes = _boxesText.Get())
            boxes->SetText("x" + std::to_string(static_cast<int>(STREET_TWO_HARD)));
        if (give) {
            _game->ClaimReward(RewardType::Hard, STREET_TWO_HARD, 0);
            _paidHard = STREET_TWO_HARD;
        }
        if (engine::Image* image = _image.Get()) image->SetSprite(GameResources::GetSprite("crystals"));
    }
    WriteIncome();
    if (give) RunNewStreetBoost();
    BaseWindow* opened = BaseWindow::Open();
    // What was given is kept at once: a game closed before the next autosave must not lose it.
    if (give) GameSave::Save();
    return opened;
}

GameFlag NewStreetWindow::WelcomeFlagOf(std::int32_t street) {
    switch (street) {
        case 2:
            return GameFlag::FirstReward;
        case 3:
            return GameFlag::ThirdStreetWelcomed;
        case 4:
            return GameFlag::FourthStreetWelcomed;
        default:
            return GameFlag::None;
    }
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
    const std::int32_t street = _game != nullptr ? _game->Region() : 1;
    income->SetText("<sprite name=Soft> " + Localization::Localized("cash_title") + " x" +
                    std::to_string(static_cast<std::int64_t>(street) * 2 - 2));
}

void NewStreetWindow::OnPressedContinue() {
    Close();
    ResourceBubblesContainer* bubbles = GameUI::Get<ResourceBubblesContainer>();
    BaseButton* button = Button();
    if (bubbles == nullptr || button == nullptr) return;
    const engine::Vector3 from = button->Transform().Position();
    const std::int32_t street = _game != nullptr ? _game->Region() : 1;
    // The bubbles show what was paid: boxes from the third street on, the crystals only when they came.
    if (street >= 3)
        bubbles->Show(BubbleTypes::Box, static_cast<double>(_boxes), engine::Vector2{from.x, from.y});
    else
        bubbles->Show(BubbleTypes::Hard, _paidHard, engine::Vector2{from.x, from.y});
}

void NewStreetWindow::RunNewStreetBoost() {
    BoostRequested.Invoke(NEW_STREET_BOOST_ID);
}

}  // namespace game
