#include "game/ui/screens/MapWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModel.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/BaseHud.h"
#include "game/ui/screens/GamePlayElement.h"
#include "game/ui/screens/MapElement.h"
#include "game/ui/screens/MapNextLevelUI.h"
#include "game/ui/screens/NewStreetWindow.h"

namespace game {

namespace map_window_detail {

constexpr const char* COMING_SOON = "Coming Soon.";

/// The element index of a street number (street 1 is element 0); negative numbers give none.
std::size_t IndexOf(std::int64_t index, std::size_t count) {
    // The count itself means "no element", and Element turns it into null. With three elements, 2
    // stays 2, while 3 and -1 both give 3.
    return index >= 0 && index < static_cast<std::int64_t>(count) ? static_cast<std::size_t>(index) : count;
}

}  // namespace map_window_detail

MapElement* MapWindow::Element(std::size_t index) const {
    return index < _mapElements.size() ? _mapElements[index].Get() : nullptr;
}

void MapWindow::Init() {
    _game = GameModel::Instance();
    _levelBought.Reset();
    if (MapNextLevelUI* next = NextLevel())
        _levelBought = engine::Event<>::Subscription(next->LevelBought, [this] { LoadNextLevel(); });
    BaseWindow::Init();
}

void MapWindow::Start() {
    StartOnce();
}

void MapWindow::StartOnce() {
    if (_started) return;
    _started = true;
    if (_game == nullptr) _game = GameModel::Instance();
    const std::int32_t street = _game != nullptr ? _game->Region() : 0;
    // A street number past the authored elements reveals them all and no more.
    for (std::int32_t i = 0; i < street && static_cast<std::size_t>(i) < _mapElements.size(); ++i) {
        if (MapElement* element = Element(static_cast<std::size_t>(i))) element->SetImage();
    }
    ReplaceMapNextLevel();
}

void MapWindow::ReplaceMapNextLevel() {
    MapNextLevelUI* next = NextLevel();
    if (next == nullptr) return;
    next->StartMe();
    if (_mapElements.empty()) return;
    const std::int32_t street = _game != nullptr ? _game->Region() : 0;
    std::size_t index = map_window_detail::IndexOf(street, _mapElements.size());
    if (index == _mapElements.size()) index = street < 0 ? 0 : _mapElements.size() - 1;
    PlaceButtonOn(index);
}

void MapWindow::PlaceButtonOn(std::size_t index) {
    MapNextLevelUI* next = NextLevel();
    MapElement* element = Element(index);
    if (next == nullptr || element == nullptr) return;
    next->SetPosition(element);
    _buttonElement = index;
    WriteInfo(index);
}

void MapWindow::WriteInfo(std::size_t index) {
    MapNextLevelUI* next = NextLevel();
    MapElement* element = Element(index);
    if (next == nullptr || element == nullptr) return;
    // With no street to go to, the line says what the button says; otherwise it names the next street.
    if (next->IsLastStreet())
        next->SetInfo(Localization::Localized(map_window_detail::COMING_SOON));
    else
        next->SetInfo(Localization::Localized(GO_TO_KEY, element->LocalizedName()));
}

void MapWindow::UpdateLocalization() {
    BaseWindow::UpdateLocalization();
    if (engine::Text* title = _title.Get()) title->SetText(Localization::Localized(TITLE_KEY));
    for (const engine::Ref<MapElement>& element : _mapElements) {
        if (MapElement* e = element.Get()) e->UpdateLocalization();
    }
    // Before its start the button has neither a price nor a place; the start writes both.
    if (!_started) return;
    if (MapNextLevelUI* next = NextLevel()) next->Redraw();
    WriteInfo(_buttonElement);
}

void MapWindow::CollectLocalizationKeys(std::vector<std::string>& keys) const {
    BaseWindow::CollectLocalizationKeys(keys);
    keys.push_back(TITLE_KEY);
    keys.push_back(GO_TO_KEY);
    keys.push_back(map_window_detail::COMING_SOON);
}

std::shared_ptr<const engine::Sprite> MapWindow::GetCurrentLocationSprite() const {
    const GameModel* game = _game != nullptr ? _game : GameModel::Instance();
    const std::int64_t street = game != nullptr ? game->Region() : 0;
    const std::size_t index = map_window_detail::IndexOf(street - 1, _mapElements.size());
    MapElement* element = Element(index);
    return element != nullptr ? element->Sprite() : nullptr;
}

void MapWindow::LoadNextLevel() {
    Close();
    const std::int32_t street = _game != nullptr ? _game->Region() : 0;
    if (MapElement* element = Element(map_window_detail::IndexOf(street, _mapElements.size()))) element->SetImage();
    OnChangeLocation.Invoke();
    if (_game == nullptr) return;
    const std::int32_t before = _game->Region();
    _game->LoadNextLocation();
    const std::int32_t reached = _game->Region();
    // A street bought is celebrated once it is laid out: the new-street window grows in over it and gives
    // the street's gifts.
    if (reached > before) {
        if (NewStreetWindow* welcome = GameUI::Get<NewStreetWindow>()) welcome->Open();
    }
    if (reached >= 0 && static_cast<std::size_t>(reached) < _mapElements.size())
        PlaceButtonOn(static_cast<std::size_t>(reached));
}

bool MapWindow::GetPossibleLocation() const {
    const GameModel* game = _game != nullptr ? _game : GameModel::Instance();
    if (game == nullptr || !game->Balance) return false;
    const std::int32_t street = game->Region();
    const std::vector<LevelParams>& rows = game->Balance->LevelParams;
    if (street < 1 || static_cast<std::size_t>(street) >= rows.size()) return false;
    // The badge asks the same question as the button: on the last street there is nothing to buy.
    if (MapNextLevelUI::IsLastStreetOf(game)) return false;
    return game->IsEnough(GameParamType::Soft, rows[static_cast<std::size_t>(street) - 1].RequestMoney);
}

BaseWindow* MapWindow::Open() {
    StartOnce();
    LiftProgression(true);
    return BaseWindow::Open();
}

void MapWindow::Close() {
    LiftProgression(false);
    BaseWindow::Close();
}

// Open lifts and Close returns, so the two must stay paired; LoadNextLevel goes through Close and
// therefore puts the bar back as well.
void MapWindow::LiftProgression(bool lift) {
    GameModel* game = _game != nullptr ? _game : GameModel::Instance();
    BaseHud* hud = game != nullptr ? game->Hud() : nullptr;
    if (hud == nullptr) return;
    // The street's goal bar stays readable over the map: it is what the price is measured against.
    const std::vector<GamePlayElement> lifted{GamePlayElement::Progression};
    if (lift)
        hud->MoveToOverlay(lifted);
    else
        hud->ReturnFromOverlay(lifted);
}

void MapWindow::OnDestroy() {
    // The handler captures this window, so the subscription must not outlive it.
    _levelBought.Reset();
    BaseWindow::OnDestroy();
}

}  // namespace game
