/*
 * Fills the street-change offer from the current region and passes the go press to the game model.
 * Init wires the button and writes the fixed labels; Open chooses the picture and the income line,
 * which depend on the region at that moment.
 */
#include "game/ui/screens/GoToNextStreetWindow.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/GameModel.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"

namespace game {

namespace go_to_next_street_detail {

void SetLocalized(const engine::Ref<engine::Text>& text, std::string_view token) {
    if (engine::Text* label = text.Get()) label->SetText(Localization::Localized(token));
}

}  // namespace go_to_next_street_detail

void GoToNextStreetWindow::Init() {
    _game = GameModel::Instance();
    if (BaseButton* button = Button()) button->SetCallback([this] { OnPressedGo(); });
    BaseWindow::Init();
    UpdateLocalization();
}

BaseWindow* GoToNextStreetWindow::Open() {
    // Init may have run before a game model existed, so the lookup is tried again; without one the
    // window shows street 1.
    if (_game == nullptr) _game = GameModel::Instance();
    const std::int32_t street = _game != nullptr ? _game->Region() : 1;
    WriteIncome();
    // From the second street on, the next street brings a box; the first move brings crystals.
    if (engine::Image* image = _image.Get())
        image->SetSprite(GameResources::GetSprite(street > 1 ? "box2-closed" : "crystals"));
    return BaseWindow::Open();
}

void GoToNextStreetWindow::UpdateLocalization() {
    namespace d = go_to_next_street_detail;
    BaseWindow::UpdateLocalization();
    d::SetLocalized(_title, "go_to_a_new_street");
    d::SetLocalized(_youWillGetText, "you_will_get_the_following");
    d::SetLocalized(_youWillKeepText, "you_will_keep_the_following");
    if (BaseButton* button = Button()) button->SetText("continue");
    // An open window follows a language change at once; a closed one writes its income when it opens.
    if (IsOpened()) WriteIncome();
}

void GoToNextStreetWindow::WriteIncome() {
    engine::Text* income = _incomeText.Get();
    if (income == nullptr) return;
    const std::int32_t street = _game != nullptr ? _game->Region() : 1;
    // The multiplier is twice the street number: street 3 reads x6, and the fallback of 1 without
    // a game reads x2. Widening to 64 bits before doubling keeps a large number from overflowing.
    income->SetText("<sprite name=Soft> x" + Localization::Localized("cash_title") + " x" +
                    std::to_string(static_cast<std::int64_t>(street) * 2));
}

void GoToNextStreetWindow::OnPressedGo() {
    if (_game == nullptr) _game = GameModel::Instance();
    // On street 3 this asks for street 4; without a game the press only closes the window.
    if (_game != nullptr) _game->IncMapId(_game->Region() + 1);
    Close();
}

}  // namespace game
