#include "game/ui/screens/HUDBottomButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameFlag.h"
#include "game/core/Models.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MessageContainer.h"

namespace game {

namespace hud_bottom_button_detail {

// `lockedMessage` is a key that `OnPressedButton` localises itself, while `label` is handed to the
// button as it stands.
struct LockedLook {
    GameFlag flag;
    const char* sprite;
    const char* label;
    const char* lockedMessage;
};

/// The cards and store buttons share one look: their own icon and label when unlocked, a faded padlock and
/// "closed" when not.
const LockedLook* LookOf(GamePlayElement type) {
    // Static, so the pointers handed out stay valid for the whole run.
    static const LockedLook CARDS{GameFlag::CardsUnlocked, "cards", "brakkers", "cards_open_in"};
    static const LockedLook STORE{GameFlag::StoreUnlocked, "store", "store", "store_open_in"};
    if (type == GamePlayElement::CardsButton) return &CARDS;
    if (type == GamePlayElement::StoreButton) return &STORE;
    // Null means "no lock": `Unlocked` then answers true, and the label and press code do nothing.
    return nullptr;
}

const engine::Color AUTO_SPAWN_ON{0.71f, 0.71f, 0.71f, 1.0f};
const engine::Color AUTO_SPAWN_OFF{0.45f, 0.83f, 0.9f, 1.0f};
constexpr float LOCKED_ALPHA = 0.6f;

}  // namespace hud_bottom_button_detail

void HUDBottomButton::Init() {
    _game = Models::Get<GameModel>();
    if (BaseButton* button = _button.Get()) {
        // The callback holds a reference and tests it on each press, so a press after this
        // component is gone does nothing.
        engine::Ref<HUDBottomButton> self(this);
        button->SetCallback([self] {
            if (HUDBottomButton* bottom = self.Get()) bottom->OnPressedButton();
        });
    }
    _init = true;
    Redraw();
}

bool HUDBottomButton::Unlocked() const {
    const hud_bottom_button_detail::LockedLook* look = hud_bottom_button_detail::LookOf(_type);
    if (look == nullptr) return true;
    // Without a game model the cards and store count as locked.
    return _game != nullptr && _game->Flags.Has(look->flag);
}

HUDBottomButton& HUDBottomButton::Redraw() {
    namespace d = hud_bottom_button_detail;
    // Handled before the look is fetched: the castle has none, and the null check below would
    // leave it undrawn.
    if (_type == GamePlayElement::CastleButton) {
        UpdateSpawnButtonColor();
        return *this;
    }
    const d::LockedLook* look = d::LookOf(_type);
    if (look == nullptr) return *this;
    const bool unlocked = Unlocked();
    if (engine::Image* icon = _image.Get()) {
        // Sprite, alpha and label are written in both states, so a redraw after the unlock fully
        // replaces the padlock look.
        icon->SetSprite(GameResources::GetSprite(unlocked ? look->sprite : "lock"));
        icon->SetColor({1.0f, 1.0f, 1.0f, unlocked ? 1.0f : d::LOCKED_ALPHA});
    }
    if (BaseButton* button = _button.Get()) button->SetText(unlocked ? look->label : "closed");
    return *this;
}

void HUDBottomButton::UpdateSpawnButtonColor() {
    namespace d = hud_bottom_button_detail;
    bool on = false;
    // Looked up, never created: drawing the button must not add a number to the street's save.
    if (_game != nullptr && _game->CurrentData()) {
        // Level 1 is off and level 2 or more is on; a missing parameter also reads as off.
        if (const std::shared_ptr<GameParam> autoSpawn = _game->CurrentData()->FindParam(GameParamType::AutoSpawn))
            on = autoSpawn->Level() > 1;
    }
    if (engine::Image* icon = _image.Get()) {
        icon->SetSprite(GameResources::GetSprite("castle"));
        icon->SetColor(on ? d::AUTO_SPAWN_ON : d::AUTO_SPAWN_OFF);
    }
    // The marker follows the same value as the tint, so the two cannot disagree.
    if (engine::Image* marker = _auto.Get()) marker->GameObject().SetActive(on);
}

void HUDBottomButton::UpdateLocalization() {
    // A language change writes the unlocked label whatever the lock state; the next redraw corrects it.
    if (const hud_bottom_button_detail::LockedLook* look = hud_bottom_button_detail::LookOf(_type)) {
        if (BaseButton* button = _button.Get()) button->SetText(look->label);
    }
}

void HUDBottomButton::OnPressedButton() {
    const hud_bottom_button_detail::LockedLook* look = hud_bottom_button_detail::LookOf(_type);
    if (look == nullptr) return;
    if (!Unlocked()) {
        if (MessageContainer* messages = GameUI::Get<MessageContainer>())
            messages->Show(Localization::Localized(look->lockedMessage));
        return;
    }
    // The cards and store windows are not in the game yet: an unlocked press opens nothing.
}

}  // namespace game
