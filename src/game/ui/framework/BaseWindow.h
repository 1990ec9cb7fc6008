#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/BaseUI.h"

namespace engine {
class InputGroup;
class Transform;
}  // namespace engine

namespace game {

class CloseWindowButton;
class WindowBack;

/// A screen that takes part in the window stack: the window on top is the one the player deals with; the
/// window below it stops taking taps until it is on top again.
///
/// Windows open over each other: opening one tells the top window it is covered, closing the top one tells
/// the window below it is uncovered. While its animations run a window ignores taps. A window closes
/// through its close button, its dimmed background (`WindowBack`) or code. The stack, the list of open
/// windows and the window events are shared by every window of the game context. `Opened` comes when the
/// open animation ends; a window in its closing animation has already left the stack and the open list.
class BaseWindow : public engine::ComponentOf<BaseWindow, BaseUI> {
public:
    /// Name of the child panel the default window animation scales.
    static constexpr const char* INNER_WINDOW = "Window";

    BaseWindow() = default;
    template <class V>
    void Fields(V& v) {
        BaseUI::Fields(v);
        v(_addToOpenedStack);
    }

    /// Editor value: whether the window joins the stack.
    bool _addToOpenedStack = true;

    /// Windows never skip their animations unless one says so here.
    virtual bool DontSkipAnims() const { return false; }

    engine::Event<BaseWindow*> AboveWindowOpened;
    engine::Event<BaseWindow*> AboveWindowClosed;

    /// The first close button of the subtree (inactive ones included), once initialised; may be null.
    CloseWindowButton* CloseButton() const;
    /// The input group on the window's own object; may be null.
    engine::InputGroup* InputGroup() const;
    /// The first dimmed background of the subtree; may be null.
    game::WindowBack* WindowBack() const;
    /// The transform HUD pieces are lifted to, to show above windows.
    engine::Transform* HudOverlayTransform() const;

    void Init() override;
    BaseWindow* Open() override;
    void Close() override;
    void PlayAnim(GuiAnimType animType, GuiCallback callback, float delay) override;

    /// What the close button (and so the dimmed background) does: close.
    virtual void OnPressedClose() { Close(); }
    virtual void OnAboveWindowOpened(BaseWindow* window);
    virtual void OnAboveWindowClosed(BaseWindow* window);
    /// Whether the window's subtree takes pointer rays.
    void SetBlockRaycasts(bool block);

    void OnAnimStarted() override;
    void OnOpened() override;
    /// While on top: polls its buttons' hot keys.
    void UpdateMe(float deltaTime) override;

    bool IsTop() const { return TopWindow() == this; }
    static BaseWindow* TopWindow();
    /// The stack, bottom first.
    static std::vector<BaseWindow*> GetOpenedWindows();
    /// Open windows in opening order.
    static std::vector<BaseWindow*> AllOpened();
    static void CloseAll();
    static void CloseAllInStack();
    /// Closes the topmost window of the stack that is not `except`, if any.
    static void CloseWindowBefore(BaseWindow* except);

    /// Raised at the start of every window close.
    static engine::Event<>& InterruptInputEvent();
    /// Raised when a window has finished opening.
    static engine::Event<BaseUI*>& WindowOpenedEvent();
    /// Raised when a window is told to close.
    static engine::Event<BaseUI*>& WindowClosedEvent();
    /// When set, windows jump to the end of their animations.
    static bool ForceWindowAnims();
    static void SetForceWindowAnims(bool force);

protected:
    void OnDestroy() override;

private:
    void AddDefaultAnimation();

    engine::Ref<CloseWindowButton> _closeButton;
    engine::Ref<engine::InputGroup> _inputGroup;
    engine::Ref<game::WindowBack> _windowBack;
    engine::Ref<engine::Transform> _hudOverlayTransform;
};

}  // namespace game
