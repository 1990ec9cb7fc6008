#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {
class GameModel;

/// The welcome-back window that offers the soft money earned while away a second time, for crystals or a
/// video.
///
/// Built under the interface root like every screen, but no step of the game opens it: the start-up count
/// of time away credits no soft money itself, and `Open` returns without opening while that gain is 0.
/// `Init` binds its two buttons; `Close` flies a burst of soft bubbles from the income label.
class ReturnToGameWindow final : public engine::ComponentOf<ReturnToGameWindow, BaseWindow> {
public:
    /// Crystals the doubled payout costs.
    static constexpr double HARD_PRICE = 5.0;
    static constexpr int CLOSE_BUBBLES = 10;

    ReturnToGameWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_title);
        v(_text);
        v(_incomeLabel);
        v(_firstTimeLabel);
        v(_secondTimeLabel);
        v(_thirdTimeLabel);
        v(_slider);
        v(_hardButton);
        v(_adButton);
    }

    // Editor values.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Text> _incomeLabel;
    engine::Ref<engine::Text> _firstTimeLabel;
    engine::Ref<engine::Text> _secondTimeLabel;
    engine::Ref<engine::Text> _thirdTimeLabel;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<BaseButton> _hardButton;
    engine::Ref<BaseButton> _adButton;

    void Init() override;
    /// Opens only while the loader counted a soft gain from the time away.
    BaseWindow* Open() override;
    /// Five crystals for the gain once more; short of crystals only a message shows.
    void OnPressedHard();
    /// A video for the gain once more.
    void OnPressedAd();
    void Close() override;

private:
    void PayGainAgain();

    GameModel* _gameModel = nullptr;
    engine::Event<bool>::Subscription _adAnswer;
};

}  // namespace game
