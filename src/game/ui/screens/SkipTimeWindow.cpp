/*
 * Sells an amount of soft currency for hard currency. Open keeps the amount and a copy of the
 * offer and writes the labels from them; a later press on the buy button charges and pays from
 * what was kept, so the purchase matches the last Open. Labels, icon and button are each optional,
 * and a null one is skipped.
 */
#include "game/ui/screens/SkipTimeWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace game {

namespace skip_time_window_detail {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) target->SetText(text);
}

/// The text and picture key of a skip-time offer, by its id; empty for another offer.
const char* OfferKey(std::int32_t id) {
    // One key names both the localised text and the sprite, so a new id needs both under the same
    // name.
    switch (id) {
        case 4:
            return "cash_per_hour";
        case 5:
            return "cash_per_four_hour";
        case 6:
            return "cash_per_twenty_four_hour";
        default:
            return "";
    }
}

}  // namespace skip_time_window_detail

void SkipTimeWindow::Init() {
    // Asked before the base Init, which may change the answer; a repeated Init then leaves the
    // callback alone.
    const bool first = IsNotInitialized();
    BaseWindow::Init();
    if (!first) return;
    if (BaseButton* buy = _buyButton.Get()) buy->SetCallback([this] { OnPressedBuy(); });
}

BaseWindow* SkipTimeWindow::Open(double value, const OfferConfig& offer) {
    namespace d = skip_time_window_detail;
    _value = value;
    _offer = offer;
    d::Write(_title, Localization::Localized("cash_title"));
    const std::string key = d::OfferKey(offer.Id);
    // For an id outside 4 to 6 the info text and the icon are left as they stand.
    if (!key.empty()) {
        d::Write(_infoText, Localization::Localized(key));
        if (engine::Image* icon = _icon.Get()) icon->SetSprite(GameResources::GetSprite(key));
    }
    d::Write(_cashText, "<sprite name=Soft> " + PrettyPrint::ToFormattedString(value, "0.##"));
    if (BaseButton* buy = _buyButton.Get())
        buy->SetLabel(PrettyPrint::FormatNumber(offer.Price, "0") + "<sprite name=Hard>");
    return BaseWindow::Open();
}

void SkipTimeWindow::OnPressedBuy() {
    GameModel* game = GameModel::Instance();
    if (game == nullptr) return;
    const double price = static_cast<double>(_offer.Price);
    // Checked before anything changes: a refused press moves no currency and leaves the window
    // open.
    if (!game->IsEnoughHard(price)) {
        if (MessageContainer* messages = GameUI::Get<MessageContainer>())
            messages->Show(Localization::Localized("hard_not_enough"));
        return;
    }
    game->SpendHard(price);
    game->AddMoney(_value);
    const BaseButton* buy = _buyButton.Get();
    const engine::RectTransform* from = buy != nullptr ? buy->GameObject().GetRectTransform() : nullptr;
    // Only the animation depends on the button and the bubbles container; by now the purchase is
    // complete.
    if (from != nullptr) {
        if (ResourceBubblesContainer* bubbles = GameUI::Get<ResourceBubblesContainer>())
            bubbles->Show(from->WorldRect().Center(), BubbleTypes::Soft, static_cast<double>(BUY_BUBBLES));
    }
    Close();
}

}  // namespace game
