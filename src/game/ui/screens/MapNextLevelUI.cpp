#include "game/ui/screens/MapNextLevelUI.h"

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/state/GameSounds.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"

namespace game {

namespace map_next_level_detail {

/// The content ends with the third street whatever the balance says; past it the button only announces more.
constexpr std::int32_t LAST_AUTHORED_STREET = 3;
constexpr const char* COMING_SOON = "Coming Soon.";
constexpr const char* SOFT_SPRITE = "<sprite name=Soft>";

/// The street price row at `index` (street index + 1), or null past the balance's rows.
const LevelParams* PriceRow(const GameModel* game, std::int64_t index) {
    if (game == nullptr || !game->Balance || index < 0) return nullptr;
    const std::vector<LevelParams>& rows = game->Balance->LevelParams;
    if (index >= static_cast<std::int64_t>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

}  // namespace map_next_level_detail

BaseButton* MapNextLevelUI::Button() const {
    return _nextLevelButton.Get();
}

void MapNextLevelUI::StartMe() {
    namespace d = map_next_level_detail;
    _game = GameModel::Instance();
    _softSubscription.Reset();
    _soft = _game != nullptr ? _game->RegionParam(GameParamType::Soft) : nullptr;
    if (_soft) _softSubscription = engine::Event<>::Subscription(_soft->UpdatedEvent, [this] { Redraw(); });
    if (BaseButton* button = Button()) button->SetCallback([this] { BuyLevel(); });
    const LevelParams* row =
        _game != nullptr ? d::PriceRow(_game, static_cast<std::int64_t>(_game->Region()) - 1) : nullptr;
    _priceValue = row != nullptr ? row->RequestMoney : 0.0;
    Redraw();
}

bool MapNextLevelUI::IsLastStreetOf(const GameModel* game) {
    namespace d = map_next_level_detail;
    if (game == nullptr || !game->Balance) return true;
    const std::int32_t street = game->Region();
    // A street without a price row has no purchase to offer: the button stays off instead of selling
    // a street the balance does not describe.
    return street >= game->Balance->MaxLocation || street == d::LAST_AUTHORED_STREET ||
           d::PriceRow(game, static_cast<std::int64_t>(street) - 1) == nullptr;
}

void MapNextLevelUI::Redraw() {
    BaseButton* button = Button();
    if (IsLastStreet()) {
        if (button != nullptr) button->SetInteractable(false);
        if (engine::Text* price = _price.Get())
            price->SetText(Localization::Localized(map_next_level_detail::COMING_SOON));
        return;
    }
    if (button != nullptr) button->SetInteractable(_game->IsEnough(GameParamType::Soft, _priceValue));
    SetPrice();
}

void MapNextLevelUI::SetPrice() {
    engine::Text* price = _price.Get();
    if (price == nullptr) return;
    // The short form the HUD's counter uses ("1.00K"), with the current language's suffix.
    price->SetText(PrettyPrint::ToFormattedString(_priceValue, "0.##") + map_next_level_detail::SOFT_SPRITE);
}

void MapNextLevelUI::SetPosition(BaseUIBehaviour* element) {
    if (element == nullptr) return;
    engine::RectTransform* target = element->GetRectTransform();
    if (target == nullptr) return;
    Transform().SetParent(target, false);
    // Drawn over the element's picture.
    Transform().SetAsLastSibling();
    if (engine::RectTransform* rect = GetRectTransform()) rect->SetAnchoredPosition(_buttonAnchoredPosition);
}

void MapNextLevelUI::SetInfo(const std::string& info) {
    if (engine::Text* text = _info.Get()) text->SetText(info);
}

void MapNextLevelUI::BuyLevel() {
    namespace d = map_next_level_detail;
    if (IsLastStreet()) return;
    // The button is off while short, but a press through code or a key must not run the street change
    // either: nothing is paid and nothing moves on.
    if (!_game->IsEnough(GameParamType::Soft, _priceValue) || !_game->Spend(GameParamType::Soft, _priceValue)) {
        GameSounds::Play(GameSoundType::NotEnough);
        return;
    }
    GameSounds::Play(GameSoundType::StreetBought);
    if (const LevelParams* next = d::PriceRow(_game, _game->Region())) _priceValue = next->RequestMoney;
    LevelBought.Invoke();
    Redraw();
}

void MapNextLevelUI::OnDestroy() {
    _softSubscription.Reset();
    _soft.reset();
    BaseUIBehaviour::OnDestroy();
}

}  // namespace game
