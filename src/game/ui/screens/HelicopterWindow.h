#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/BaseWindow.h"

namespace engine {
class Text;
}

namespace game {

class AdModel;
class BaseButton;
class GameModel;

/// The bonus helicopter's window: a video for crystals or tokens. Each time after the helicopter left, the kind
/// is drawn anew by weight; a watched video pays it, swaps the video button for the continue button, and the
/// close flies the reward's bubbles.
///
/// A screen made from its template under the interface root. The helicopter opens it when tapped and, once a
/// reward was taken, flies off on `RewardTakenEvent` and calls `OnHideHelicopter`.
class HelicopterWindow final : public engine::ComponentOf<HelicopterWindow, BaseWindow> {
public:
    static constexpr int HARD_VALUE = 5;
    /// Tokens per street number.
    static constexpr int TOKENS_VALUE = 10;
    /// Meant for the skulls, which this game has no currency for; not used.
    static constexpr int SKULL_TIME = 120;

    enum class OfferType : std::int32_t { None = 0, Hard = 1, Tokens = 2, Skulls = 3 };

    struct RandomItem {
        OfferType Type = OfferType::None;
        float RandomWeight = 0.0f;
    };

    HelicopterWindow();
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_title);
        v(_description);
        v(_adButton);
        v(_continueButton);
        v(_typeId);
    }

    // Editor values.
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<BaseButton> _adButton;
    engine::Ref<BaseButton> _continueButton;

    /// Closing after a reward was taken: the helicopter's cue to fly off.
    engine::Event<> RewardTakenEvent;

    void Init() override;
    /// Draws the kind when none is drawn yet, writes the texts and shows the video button.
    BaseWindow* Open() override;
    /// Asks for the video of the drawn kind.
    void OnPressedAd();
    /// The video's answer: a success pays the kind and shows the continue button.
    void OnAdFinished(bool success);
    /// After a reward: its bubbles fly and the helicopter is told; then the window closes.
    void OnPressedClose() override;
    /// The helicopter left: the next open draws a new kind.
    void OnHideHelicopter() { _type = OfferType::None; }

    OfferType Kind() const { return _type; }
    int Value() const { return _value; }
    bool Received() const { return _received; }
    const std::vector<RandomItem>& Kinds() const { return _typeId; }

private:
    GameModel* _game = nullptr;
    AdModel* _ad = nullptr;
    OfferType _type = OfferType::None;
    int _value = 0;
    bool _received = false;
    std::vector<RandomItem> _typeId;
    engine::Event<bool>::Subscription _adAnswer;
};

}  // namespace game
