#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "game/state/PopupValueType.h"
#include "game/state/StreetEvents.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {

class GameProgress;
class PopupCombo;
class PopupValue;

/// The full-screen layer of value popups and of the combo counter. It shows what the street tells
/// (`StreetEvents`): a paying kill's number (and its coin, through the reward layer), each hit of the horde
/// combo, the numbers of the boss. The combo itself is counted on the street (`ComboModel`).
///
/// Part of the interface root from the start; `GameUI::Init` initialises it, and its `Init` switches it on
/// for good (it is never opened or closed) and starts listening to the street. Found with
/// `GameUI::Get<PopupValueContainer>()`. The game model calls `UpdateMe` every frame, which runs the
/// counter's timer: 0.5 s after the last combo hit the counter leaves the screen. Positions given to it are
/// viewport positions (0..1 across the screen), converted to the canvas around its centre.
class PopupValueContainer final : public engine::ComponentOf<PopupValueContainer, BaseWindow> {
public:
    /// Seconds without a combo hit before the counter leaves the screen.
    static constexpr double HIDE_TIME = 0.5;
    /// Popups and combo counters warmed up in the pool.
    static constexpr int POPUP_WARM_UP = 60;
    static constexpr int COMBO_WARM_UP = 1;

    PopupValueContainer();
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
        v(_canvasRect);
    }

    ~PopupValueContainer() override;

    // Editor values.
    /// The overlay canvas; its size converts viewport positions.
    engine::Ref<engine::RectTransform> _canvasRect;

    /// Warms the pool up, makes the counter's timer (paused) and listens to the street, then the window
    /// `Init`, and switches itself on.
    void Init() override;
    /// Runs the counter's timer by `deltaTime`, then the window update.
    void UpdateMe(float deltaTime) override;

    /// A "+value" popup at the viewport position `viewportPos`.
    void Show(PopupValueType type, engine::Vector2 viewportPos, double value, bool isBlink);
    /// A hit of a squad or horde combo at the viewport position `viewportPos`: the counter shows the
    /// multiplier and the hits counted so far; the first hit of a run places it.
    void ShowCombo(engine::Vector2 viewportPos, int multiplier, int count);
    /// Viewport (0..1) to an anchored position relative to the canvas centre.
    engine::Vector2 CalculateToScreen(engine::Vector2 pos) const;

    /// The combo counter on screen, or null.
    PopupCombo* ComboPopup() const;

private:
    void ComboComplete();
    void OnZombieKilled(const ZombieKill& kill);

    engine::Ref<PopupCombo> _popupCombo;
    std::shared_ptr<GameProgress> _timer;
    engine::Event<>::Subscription _timerDone;
    engine::Event<const ZombieKill&>::Subscription _zombieKilled;
    engine::Event<const ComboStep&>::Subscription _comboHit;
    engine::Event<const BossValue&>::Subscription _bossValueShown;
};

}  // namespace game
