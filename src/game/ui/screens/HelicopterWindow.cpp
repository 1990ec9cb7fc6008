/*
 * Runs one offer from draw to payout: `Open` picks a kind and writes its amount, `OnPressedAd`
 * requests the video, `OnAdFinished` pays, and `OnPressedClose` shows the bubbles and tells
 * listeners. `_type` outlives a close and is cleared by `OnHideHelicopter`, while `_received`
 * starts anew at each opening and marks whether the reward was paid. The money is added when the
 * video succeeds, so closing only plays the effects.
 */
#include "game/ui/screens/HelicopterWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Random.h"
#include "game/meta/AdModel.h"
#include "game/numbers/Reward.h"
#include "game/state/GameModel.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/BubbleTypes.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace game {

namespace helicopter_window_detail {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) target->SetText(text);
}

void Show(const engine::Ref<BaseButton>& button, bool shown) {
    if (BaseButton* target = button.Get()) target->GameObject().SetActive(shown);
}

}  // namespace helicopter_window_detail

// These are relative weights, not percentages: out of a total of 105, hard currency has 5, about
// one draw in 21, and tokens have the other 100.
HelicopterWindow::HelicopterWindow()
    // Skulls have no currency in this game and the window never sets their amount: they are never drawn.
    : _typeId{{OfferType::Hard, 5.0f}, {OfferType::Tokens, 100.0f}, {OfferType::Skulls, 0.0f}} {}

void HelicopterWindow::Init() {
    // Read before the base call, which changes the initialised state; read afterwards, it would be
    // false even the first time and the buttons would stay unwired.
    const bool first = IsNotInitialized();
    BaseWindow::Init();
    if (!first) return;
    if (BaseButton* ad = _adButton.Get()) ad->SetCallback([this] { OnPressedAd(); });
    if (BaseButton* next = _continueButton.Get()) next->SetCallback([this] { OnPressedClose(); });
}

BaseWindow* HelicopterWindow::Open() {
    namespace d = helicopter_window_detail;
    _received = false;
    _game = GameModel::Instance();
    _ad = AdModel::Instance();
    // A kind drawn earlier is kept, so closing without watching and opening again offers the same
    // reward instead of a new draw. A negative index means nothing was drawn, and the description
    // is then left as it was.
    if (_type == OfferType::None) {
        const int index = Random::Game().GetRandomItemIndex(_typeId);
        if (index >= 0) _type = _typeId[static_cast<std::size_t>(index)].Type;
    }
    const std::string get = Localization::Localized("get");
    switch (_type) {
        case OfferType::Hard:
            _value = HARD_VALUE;
            d::Write(_description, get + " " + std::to_string(_value) + " <sprite name=Hard>");
            break;
        case OfferType::Tokens:
            // The amount grows with the street: street 3 gives 3 * 10 = 30 tokens. Without a game
            // it counts as street 1 and gives 10.
            _value = (_game != nullptr ? _game->Region() : 1) * TOKENS_VALUE;
            d::Write(_description, get + " " + std::to_string(_value) + " <sprite name=Tokens>");
            break;
        case OfferType::Skulls:
            d::Write(_description, get + " " + std::to_string(_value) + " <sprite name=Skull>");
            break;
        case OfferType::None:
            break;
    }
    d::Write(_title, Localization::Localized("your_reward"));
    if (BaseButton* ad = _adButton.Get()) ad->SetLabel("<sprite name=Ad> " + get);
    if (BaseButton* next = _continueButton.Get()) next->SetLabel(Localization::Localized("continue"));
    d::Show(_adButton, true);
    d::Show(_continueButton, false);
    return BaseWindow::Open();
}

void HelicopterWindow::OnPressedAd() {
    // Once the reward is paid, further presses do nothing until the window is opened again.
    if (_ad == nullptr || _received) return;
    AdType placement = AdType::AdOfferHard;
    if (_type == OfferType::Tokens) placement = AdType::AdOfferTokens;
    if (_type == OfferType::Skulls) placement = AdType::AdOfferSkulls;
    // Subscribes before asking for the video, so an answer that comes during `ShowAd` itself is
    // not missed.
    _adAnswer = engine::Event<bool>::Subscription(_ad->AdEvent, [this](bool success) { OnAdFinished(success); });
    _ad->ShowAd(placement);
}

void HelicopterWindow::OnAdFinished(bool success) {
    namespace d = helicopter_window_detail;
    // `AdEvent` carries just a success value and no placement, so the listener is dropped after
    // one answer; otherwise another video's success would pay this reward again.
    _adAnswer.Reset();
    // A failed video leaves the video button up and `_received` false, so the player can try
    // again.
    if (!success) return;
    if (_game != nullptr) {
        if (_type == OfferType::Hard) _game->AddHard(static_cast<double>(_value));
        // Tokens go where they are spent, the street's own wallet, which also tells the bus they were collected.
        if (_type == OfferType::Tokens) _game->ClaimReward(RewardType::Tokens, static_cast<double>(_value), 0);
    }
    d::Show(_adButton, false);
    d::Show(_continueButton, true);
    _received = true;
}

void HelicopterWindow::OnPressedClose() {
    // Closing without a reward skips the bubbles and the event, so the helicopter gets no cue to
    // leave.
    if (_received) {
        const BaseButton* next = _continueButton.Get();
        const engine::RectTransform* from = next != nullptr ? next->GameObject().GetRectTransform() : nullptr;
        ResourceBubblesContainer* bubbles = GameUI::Get<ResourceBubblesContainer>();
        if (from != nullptr && bubbles != nullptr) {
            const BubbleTypes type = _type == OfferType::Hard     ? BubbleTypes::Hard
                                     : _type == OfferType::Tokens ? BubbleTypes::Potion
                                                                  : BubbleTypes::Skull;
            // The bubbles start from the middle of the continue button. If the button or the
            // container is missing they are left out, but the event below is still sent.
            bubbles->Show(from->WorldRect().Center(), type, static_cast<double>(_value));
        }
        // Sent after the kind was used for the bubbles, because a listener may call
        // `OnHideHelicopter`, which clears `_type`.
        RewardTakenEvent.Invoke();
    }
    BaseWindow::OnPressedClose();
}

}  // namespace game
