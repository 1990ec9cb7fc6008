#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFlag.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {
class GameModel;

/// The welcome to a new street: the income multiplier the player got and the street's gift (15 crystals
/// on street 2), flown to the counters when the player continues.
///
/// Made from its template on the first `GameUI::Get<NewStreetWindow>()`; the map window opens it once a
/// street bought there is laid out, and the game model after a street change from the go-to-new-street
/// window. It grows in with the windows' opening motion. A street's gifts (the crystals, the welcome
/// boost) are given once per game: a saved unlock flag per street remembers it, so a reload or a second
/// opening on the same street shows the window and gives nothing. Children the runner clicks:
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
    /// Gives the street's gifts unless they were given before (the crystals, the welcome boost), writes the
    /// income line, then the window `Open`; a gift given is saved at once.
    BaseWindow* Open() override;
    void UpdateLocalization() override;
    /// Closes and flies the gift's bubbles from the continue button.
    void OnPressedContinue();
    /// The crystals the last opening paid (0 when the street had none to give or they were paid before).
    double PaidHard() const { return _paidHard; }

    BaseButton* Button() const { return _continueButton.Get(); }

    /// The saved flag that remembers a street's welcome gifts were given; `None` for a street without them
    /// (the first, and those past the authored ones).
    static GameFlag WelcomeFlagOf(std::int32_t street);

    /// The welcome boost asked for (its balance id), once per street. Boosts are not in the game yet, so
    /// nothing listens; the boosts will run it from here.
    engine::Event<std::int32_t> BoostRequested;

private:
    /// Asks for the welcome boost (`BoostRequested`).
    void RunNewStreetBoost();
    /// The income line: the cash title in the current language and the street's multiplier.
    void WriteIncome();

    GameModel* _game = nullptr;
    /// The crystals this opening paid; they are what the bubbles show.
    double _paidHard = 0.0;
};

}  // namespace game
