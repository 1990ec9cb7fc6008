#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/GameFlag.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/screens/GamePlayElement.h"

namespace game {

class BaseUIBehaviour;
class CurrencyButton;
class GameModel;
class GamePlayElementUI;
class HUDBottomButton;
class HUDElement;
class SceneInteractionModel;

/// The base of a HUD: the permanent screen over the street, a window so that other windows stack above
/// it. It keeps the lists of its pieces (timed buttons, bottom buttons, currency buttons and the markers
/// of addressable pieces), finds pieces by `GamePlayElement`, shows and hides them, and lifts them into
/// the HUD overlay above a window and back.
///
/// Lives in the `HudContainer`; several can exist there, told apart by `Id`. Initialised by `GameUI::Init`
/// like every window; the game model opens the one it needs after loading and keeps it open. `Open`
/// re-runs the bottom buttons' `Init`, so their lock look is redrawn each time. While a window is open
/// above it the HUD ignores taps (the window stack blocks its input group) and, through its listener,
/// pauses scene input. Pieces still lifted into the overlay come back when the window right above closes.
class BaseHud : public engine::ComponentOf<BaseHud, BaseWindow> {
public:
    BaseHud() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
    }

    ~BaseHud() override;

    std::vector<engine::Ref<HUDElement>> HudElements;
    std::vector<engine::Ref<HUDBottomButton>> HudButtons;
    std::vector<engine::Ref<CurrencyButton>> CurrencyButtons;
    std::vector<engine::Ref<GamePlayElementUI>> GamePlayElements;

    /// Which HUD this is.
    int Id() const { return _hudId; }

    void Init() override;
    BaseWindow* Open() override;
    void Close() override;
    void UpdateLocalization() override;
    void UpdateMe(float deltaTime) override;
    /// The window right above closed: lifted pieces come back (unless the tutorial runs), then the window
    /// behaviour.
    void OnAboveWindowClosed(BaseWindow* window) override;

    /// The bindings of the counters to the current street's numbers.
    virtual void InitParams() {}
    virtual void UpdateProgressSlider() {}
    /// The countdowns of the timed buttons.
    virtual void UpdateHudElements();
    /// Badge marks; there are none on this HUD yet.
    virtual void RedrawBadgeNotifications() {}

    /// The first marked piece of `element`, or null.
    virtual BaseUIBehaviour* GetGameplayElement(GamePlayElement element);
    /// The first bottom button of `type`, or null.
    HUDBottomButton* GetHudButton(GamePlayElement type);
    /// Shows each listed piece found; the daily rewards and video boost pieces follow their unlock flags.
    virtual void ShowGameplayElements(const std::vector<GamePlayElement>& elements);
    virtual void HideGameplayElements(const std::vector<GamePlayElement>& elements);
    /// Lifts each listed piece into the HUD overlay, keeping its place on screen, and switches it on. A
    /// piece already there is left alone.
    virtual void MoveToOverlay(const std::vector<GamePlayElement>& elements);
    /// Puts each listed piece back under the HUD's root, keeping its place on screen; it becomes the root's
    /// last child, not its former parent's.
    virtual void ReturnFromOverlay(const std::vector<GamePlayElement>& elements);
    virtual void ReturnFromOverlayAndDeactivate(const std::vector<GamePlayElement>& elements);
    /// Every child of the overlay back under the HUD's root.
    virtual void ReturnAllBackFromOverlay();

    /// Scene input pauses while a window is open above this HUD: the `WindowOpened` interaction flag follows
    /// the windows opened and closed right above it. `ClearHudListener` ends that.
    void SetHudListener(SceneInteractionModel* interaction);
    void ClearHudListener();

protected:
    /// Editor value of the concrete HUD, set by its `Init`.
    void SetId(int id) { _hudId = id; }
    /// Fills the four piece lists from the subtree, inactive objects included.
    void CollectPieces();
    /// Whether `flag` of the game's flags is set (false without a game).
    bool HasFlag(GameFlag flag) const;

    GameModel* Game = nullptr;
    SceneInteractionModel* InteractionModel = nullptr;

private:
    engine::Transform* FindPiece(GamePlayElement element);

    int _hudId = 0;
    engine::Event<BaseWindow*>::Subscription _aboveOpened;
    engine::Event<BaseWindow*>::Subscription _aboveClosed;
};

}  // namespace game
