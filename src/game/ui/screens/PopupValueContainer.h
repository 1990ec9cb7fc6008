#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/screens/PopupValueType.h"

namespace game {

class GameProgress;
class PopupCombo;
class PopupValue;

/// The full-screen layer of value popups and of the combo counter, and the owner of the combo: the
/// multiplier the kill logic pays with, and the count of hits since the combo began.
///
/// Part of the interface root from the start; `GameUI::Init` initialises it, and its `Init` switches it on
/// for good (it is never opened or closed). Found with `GameUI::Get<PopupValueContainer>()`. The game
/// model calls `UpdateMe` every frame, which runs the two combo timers: 0.5 s after the last combo hit the
/// counter leaves the screen, 15 s after it the combo starts over. Positions given to it are viewport
/// positions (0..1 across the screen), converted to the canvas around its centre.
class PopupValueContainer final : public engine::ComponentOf<PopupValueContainer, BaseWindow> {
public:
    /// Seconds without a combo hit before the counter leaves the screen.
    static constexpr double HIDE_TIME = 0.5;
    /// Seconds without a combo hit before the combo starts over.
    static constexpr double RESET_TIME = 15.0;
    /// Popups and combo counters warmed up in the pool.
    static constexpr int POPUP_WARM_UP = 60;
    static constexpr int COMBO_WARM_UP = 1;

    PopupValueContainer();
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_canvasRect);
        v(_maxCombo);
    }

    ~PopupValueContainer() override;

    // Editor values.
    /// The overlay canvas; its size converts viewport positions.
    engine::Ref<engine::RectTransform> _canvasRect;
    /// Cap of the multiplier.
    int _maxCombo = 10;

    /// Warms the pool up, makes both combo timers (paused), then the window `Init`, and switches itself on.
    void Init() override;
    /// Runs the combo timers by `deltaTime`, then the window update.
    void UpdateMe(float deltaTime) override;

    /// A "+value" popup at the viewport position `viewportPos`.
    void Show(PopupValueType type, engine::Vector2 viewportPos, double value, bool isBlink);
    /// A hit of a squad or horde combo at the viewport position `viewportPos` (z is ignored).
    void ShowCombo(engine::Vector3 viewportPos);
    /// Viewport (0..1) to an anchored position relative to the canvas centre.
    engine::Vector2 CalculateToScreen(engine::Vector2 pos) const;

    /// The current multiplier, 1 when no combo runs.
    int Combo() const { return _combo; }
    /// Combo hits since the combo began.
    int CountOfCombo() const { return _countOfCombo; }
    /// The combo counter on screen, or null.
    PopupCombo* ComboPopup() const;

private:
    void ComboComplete();
    void ClearCombo();

    engine::Ref<PopupCombo> _popupCombo;
    std::shared_ptr<GameProgress> _timer;
    std::shared_ptr<GameProgress> _zeroTimer;
    engine::Event<>::Subscription _timerDone;
    engine::Event<>::Subscription _zeroTimerDone;
    int _countOfCombo = 0;
    int _combo = 1;
};

}  // namespace game
