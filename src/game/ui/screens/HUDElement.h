#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/screens/GamePlayElement.h"

namespace game {
class GameModel;

/// A timed HUD button: the video boost, the daily reward, a running offer or event. It shows its own
/// visibility rule (the unlock flag of its system) and a countdown label that the HUD refreshes every frame.
///
/// Authored on the HUD template; its HUD calls `Init` once when it initialises and `UpdateText` every
/// frame while open. The systems behind the timed buttons are not in the game yet: their flags are never
/// set, so the buttons stay hidden, and a press opens nothing.
class HUDElement final : public engine::ComponentOf<HUDElement, BaseUIBehaviour> {
public:
    HUDElement() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_id);
        v(_type);
        v(_text);
        v(_textBack);
        v(_button);
    }

    // Editor values.
    /// Matched against offer and event ids.
    std::int32_t _id = 0;
    GamePlayElement _type = GamePlayElement::None;
    engine::Ref<engine::Text> _text;
    /// The label's background, shown while a countdown runs.
    engine::Ref<engine::Transform> _textBack;
    engine::Ref<BaseButton> _button;

    std::int32_t Id() const { return _id; }
    GamePlayElement Type() const { return _type; }

    /// Wires the button and applies the visibility rule of the daily reward and video boost buttons.
    void Init();
    /// The countdown of the timed kinds; the other kinds keep their label.
    void UpdateText();
    /// Opens the window of its system, when that system exists.
    void OnPressedButton();

private:
    GameModel* _game = nullptr;
};

}  // namespace game
