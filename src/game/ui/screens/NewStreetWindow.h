#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {
class GameModel;

/// The welcome to a new street: the income multiplier the player got and the street's gift (15 crystals
/// on street 2), flown to the counters when the player continues.
///
/// Made from its template on the first `GameUI::Get<NewStreetWindow>()`; the game model opens it after a
/// street change from the go-to-new-street window. The street-2 crystals are paid once per game (an unlock
/// flag remembers it), however often the window opens there. Children the runner clicks:
/// `NewStreetWindow/ContinueButton`.
class NewStreetWindow final : public engine::ComponentOf<NewStreetWindow, BaseWindow> {
public:
    /// The crystals the second street gives.
    static constexpr double STREET_TWO_HARD = 15.0;
    /// The boost run on every new street (the income boost).
    static constexpr std::int32_t NEW_STREET_BOOST_ID = 9;

    NewStreetWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_title);
        v(_youGotText);
        v(_incomeText);
        v(_boxesText);
        v(_image);
        v(_continueButton);
        v(_boxes);
    }

    // Editor values.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _youGotText;
    engine::Ref<engine::Text> _incomeText;
    engine::Ref<engine::Text> _boxesText;
    engine::Ref<engine::Image> _image;
    engine::Ref<BaseButton> _continueButton;
    /// Boxes given on streets 3 and later.
    std::int32_t _boxes = 0;

    /// Wires the continue button and writes the texts, then the window `Init`.
    void Init() override;
    /// Pays the street's gift, writes the income line, runs the new-street boost, then the window `Open`.
    BaseWindow* Open() override;
    void UpdateLocalization() override;
    /// Closes and flies the gift's bubbles from the continue button.
    void OnPressedContinue();
    /// The crystals the last opening paid (0 when the street had none to give or they were paid before).
    double PaidHard() const { return _paidHard; }

    BaseButton* Button() const { return _continueButton.Get(); }

private:
    /// Boosts arrive later; the new-street boost is asked for here and does nothing yet.
    void RunNewStreetBoost();
    /// The income line: the cash title in the current language and the street's multiplier.
    void WriteIncome();

    GameModel* _game = nullptr;
    /// The crystals this opening paid; they are what the bubbles show.
    double _paidHard = 0.0;
};

}  // namespace game
