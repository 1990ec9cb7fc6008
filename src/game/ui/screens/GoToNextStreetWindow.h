#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {
class GameModel;

/// The offer to move on to a new street: what the player will get there (a bigger income multiplier and
/// a box or crystals) and what they keep, with the go button.
///
/// Made from its template on the first `GameUI::Get<GoToNextStreetWindow>()`; the HUD's new-street button
/// opens it. The go button asks the game model for the street change (which opens the new-street window)
/// and closes this one. Children the runner clicks: `GoToNextStreetWindow/GoButton`.
class GoToNextStreetWindow final : public engine::ComponentOf<GoToNextStreetWindow, BaseWindow> {
public:
    GoToNextStreetWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_title);
        v(_youWillGetText);
        v(_youWillKeepText);
        v(_incomeText);
        v(_boxesText);
        v(_image);
        v(_goButton);
    }

    // Editor values.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _youWillGetText;
    engine::Ref<engine::Text> _youWillKeepText;
    engine::Ref<engine::Text> _incomeText;
    engine::Ref<engine::Text> _boxesText;
    engine::Ref<engine::Image> _image;
    engine::Ref<BaseButton> _goButton;

    /// Wires the go button and writes the texts, then the window `Init`.
    void Init() override;
    /// Writes the income line and the picture for the current street, then the window `Open`.
    BaseWindow* Open() override;
    void UpdateLocalization() override;
    /// The street change, then close.
    void OnPressedGo();

    BaseButton* Button() const { return _goButton.Get(); }

private:
    /// The income line: the cash title in the current language and the street's multiplier.
    void WriteIncome();

    GameModel* _game = nullptr;
};

}  // namespace game
