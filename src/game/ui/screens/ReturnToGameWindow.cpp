/*
 * Shows what was earned while away and pays that amount once more for crystals or after a video.
 * Open fetches the game model and fills the labels, the time bar and the button captions from
 * AwayEarnings. Both ways of paying end in PayGainAgain followed by Close, which launches the soft
 * bubbles before the base window closes.
 */
#include "game/ui/screens/ReturnToGameWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Models.h"
#include "game/meta/AdModel.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/state/model/AwayEarnings.h"
#include "game/texts/Localization.h"
#include "game/texts/TimeAndValuesDrawer.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace game {

namespace return_to_game_window_detail {

// A label that is not assigned is skipped, so the rest of the window still fills in.
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) target->SetText(text);
}

}  // namespace return_to_game_window_detail

void ReturnToGameWindow::Init() {
    // Read before the base Init runs, so that the callbacks are bound on the first initialisation
    // only.
    const bool first = IsNotInitialized();
    BaseWindow::Init();
    if (!first) return;
    if (BaseButton* hard = _hardButton.Get()) hard->SetCallback([this] { OnPressedHard(); });
    if (BaseButton* ad = _adButton.Get()) ad->SetCallback([this] { OnPressedAd(); });
}

BaseWindow* ReturnToGameWindow::Open() {
    namespace d = return_to_game_window_detail;
    _gameModel = GameModel::Instance();
    // Returns the window without calling the base Open, so a non-null result does not mean that it
    // is showing.
    if (_gameModel == nullptr || AwayEarnings::Current().Value == 0.0) return this;

    d::Write(_title, Localization::Localized("welcome_back"));
    d::Write(_text, Localization::Localized("welcome_back_text"));
    d::Write(_incomeLabel,
             "<sprite name=Soft> " + PrettyPrint::ToFormattedString(AwayEarnings::Current().Value, "0.##"));
    d::Write(_firstTimeLabel, "0" + Localization::Localized("hh"));
    // The car's offline cap is a number of hours; the scale of the bar is in seconds.
    const double capSeconds = _gameModel->RegionParam(GameParamType::MaxOfflineTime)->Value() * 3600.0;
    d::Write(_secondTimeLabel, TimeAndValuesDrawer::GetTimeStr(static_cast<float>(capSeconds), 2, false));
    d::Write(_thirdTimeLabel,
             TimeAndValuesDrawer::GetTimeStr(static_cast<float>(AwayEarnings::Current().Time), 2, false));
    if (engine::Slider* slider = _slider.Get()) {
        // A cap of 2 hours is 7200 seconds, so 1800 seconds away fill 0.25 of the bar. A cap of
        // zero leaves it empty, and a longer absence than the cap stops at 1. The finite test is
        // needed because clamp lets NaN through.
        const double fill = capSeconds > 0.0 ? AwayEarnings::Current().Time / capSeconds : 0.0;
        slider->SetValue(static_cast<float>(std::clamp(std::isfinite(fill) ? fill : 0.0, 0.0, 1.0)));
    }
    if (BaseButton* hard = _hardButton.Get())
        hard->SetLabel(PrettyPrint::FormatNumber(HARD_PRICE, "0") + "<sprite name=Hard> X2");
    if (BaseButton* ad = _adButton.Get()) ad->SetLabel("<sprite name=Ad> X2");
    return BaseWindow::Open();
}

void ReturnToGameWindow::PayGainAgain() {
    if (_gameModel == nullptr) return;
    // Straight into the wallet: the gain was already counted toward the street goal once.
    _gameModel->RegionParam(GameParamType::Soft)->Change(AwayEarnings::Current().Value);
}

void ReturnToGameWindow::OnPressedHard() {
    if (_gameModel == nullptr) return;
    // Checked before anything is spent: on failure the window stays open and the video can still
    // be chosen.
    if (!_gameModel->IsEnoughHard(HARD_PRICE)) {
        if (MessageContainer* messages = GameUI::Get<MessageContainer>())
            messages->Show(Localization::Localized("hard_not_enough"));
        return;
    }
    _gameModel->SpendHard(HARD_PRICE);
    PayGainAgain();
    Close();
}

void ReturnToGameWindow::OnPressedAd() {
    AdModel* ads = AdModel::Instance();
    if (ads == nullptr) return;
    // Subscribed before ShowAd, so an answer raised during that call is heard too. The first
    // answer ends the subscription, which keeps a later video from paying out here. After an
    // unsuccessful one the window stays open and nothing is paid.
    _adAnswer = engine::Event<bool>::Subscription(ads->AdEvent, [this](bool success) {
        _adAnswer.Reset();
        if (!success) return;
        PayGainAgain();
        Close();
    });
    ads->ShowAd(AdType::ReturnToGame);
}

void ReturnToGameWindow::Close() {
    const engine::Text* income = _incomeLabel.Get();
    const engine::RectTransform* from = income != nullptr ? income->GameObject().GetRectTransform() : nullptr;
    // IsOpened has to be asked before the base Close. Closing a window that is not open sends no
    // bubbles.
    if (from != nullptr && IsOpened()) {
        // The burst is for show and moves no money. CLOSE_BUBBLES goes in as a reward amount, so
        // the soft setup still decides the number of icons: 10 with a conversion of 1 and a Max of
        // 5 gives 5.
        if (ResourceBubblesContainer* bubbles = GameUI::Get<ResourceBubblesContainer>())
            bubbles->Show(from->WorldRect().Center(), BubbleTypes::Soft, static_cast<double>(CLOSE_BUBBLES));
    }
    BaseWindow::Close();
}

}  // namespace game
