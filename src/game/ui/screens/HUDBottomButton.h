#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/screens/GamePlayElement.h"

namespace game {
class GameModel;

/// A button of the HUD's bottom bar: the cards, the store and the auto-spawn castle. The cards and store
/// buttons show a padlock and "closed" until their unlock flag is set, and a press while locked tells the
/// player when the system opens; the castle shows whether auto-spawn is on.
///
/// Authored on the HUD template; its HUD calls `Init` every time it opens, so the lock state is redrawn
/// then, and `UpdateLocalization` on a language change. The cards and the store are not in the game yet:
/// an unlocked press opens nothing.
class HUDBottomButton final : public engine::ComponentOf<HUDBottomButton, BaseUIBehaviour> {
public:
    HUDBottomButton() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_type);
        v(_button);
        v(_image);
        v(_auto);
    }

    // Editor values.
    GamePlayElement _type = GamePlayElement::None;
    engine::Ref<BaseButton> _button;
    /// The icon.
    engine::Ref<engine::Image> _image;
    /// The auto-spawn marker of the castle.
    engine::Ref<engine::Image> _auto;

    GamePlayElement Type() const { return _type; }
    bool IsInitialized() const { return _init; }

    /// Wires the button and redraws.
    void Init();
    /// The lock look of the cards and store buttons, the auto-spawn look of the castle.
    HUDBottomButton& Redraw();
    void UpdateSpawnButtonColor();
    /// The unlocked label, whatever the lock state, until the next `Redraw`.
    void UpdateLocalization();
    /// Locked: the "opens later" message; unlocked: the system's window.
    void OnPressedButton();

    /// Whether the button's system is unlocked (the castle always is).
    bool Unlocked() const;

private:
    GameModel* _game = nullptr;
    bool _init = false;
};

}  // namespace game
