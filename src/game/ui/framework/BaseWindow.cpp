/*
 * Keeps the order of open windows and decides which of them takes taps. Two shared lists, reached
 * through the current Context, carry that order: one of every open window and one for the stack,
 * whose last entry is the top. Open adds a window to them and tells the one it covers; Close takes
 * it out and tells the one it uncovers. Taps are also cut when an animation starts and come back
 * in OnOpened. Init has to run first, since it finds the parts the other methods use, and Open
 * runs it if nobody did.
 */
#include "game/ui/framework/BaseWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InputGroup.h"
#include "game/core/Context.h"
#include "game/state/InterfaceSounds.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScaleGuiAnim.h"
#include "game/ui/framework/WindowBack.h"

namespace game {

namespace base_window_detail {

// Both lists hold Refs in opening order and may contain entries whose window has been destroyed,
// so read them through Alive or TopWindow. A window with _addToOpenedStack off appears in
// allOpened but not in stack.
struct WindowsState {
    engine::Event<> interruptInput;
    engine::Event<BaseUI*> windowOpened;
    engine::Event<BaseUI*> windowClosed;
    std::vector<engine::Ref<BaseWindow>> allOpened;
    std::vector<engine::Ref<BaseWindow>> stack;
    bool forceWindowAnims = false;
};

WindowsState& Windows() {
    return Context::Current().Get<WindowsState>();
}

// Prunes dead entries from the shared list itself, then returns a copy of raw pointers. The copy
// stays iterable while closing windows change the list, but its pointers must not be kept beyond
// the windows' lives.
std::vector<BaseWindow*> Alive(std::vector<engine::Ref<BaseWindow>>& list) {
    std::erase_if(list, [](const engine::Ref<BaseWindow>& w) { return !w; });
    std::vector<BaseWindow*> out;
    out.reserve(list.size());
    for (const engine::Ref<BaseWindow>& w : list)
        out.push_back(w.Get());
    return out;
}

bool Contains(const std::vector<engine::Ref<BaseWindow>>& list, const BaseWindow* window) {
    return std::any_of(list.begin(), list.end(),
                       [window](const engine::Ref<BaseWindow>& w) { return w.Get() == window; });
}

// Compares pointers without following them, and drops dead entries on the way.
void Remove(std::vector<engine::Ref<BaseWindow>>& list, const BaseWindow* window) {
    std::erase_if(list, [window](const engine::Ref<BaseWindow>& w) { return w.Get() == window || !w; });
}

}  // namespace base_window_detail

CloseWindowButton* BaseWindow::CloseButton() const {
    return _closeButton.Get();
}

engine::InputGroup* BaseWindow::InputGroup() const {
    return _inputGroup.Get();
}

game::WindowBack* BaseWindow::WindowBack() const {
    return _windowBack.Get();
}

engine::Transform* BaseWindow::HudOverlayTransform() const {
    return _hudOverlayTransform.Get();
}

engine::Event<>& BaseWindow::InterruptInputEvent() {
    return base_window_detail::Windows().interruptInput;
}

engine::Event<BaseUI*>& BaseWindow::WindowOpenedEvent() {
    return base_window_detail::Windows().windowOpened;
}

engine::Event<BaseUI*>& BaseWindow::WindowClosedEvent() {
    return base_window_detail::Windows().windowClosed;
}

bool BaseWindow::ForceWindowAnims() {
    return base_window_detail::Windows().forceWindowAnims;
}

void BaseWindow::SetForceWindowAnims(bool force) {
    base_window_detail::Windows().forceWindowAnims = force;
}

BaseWindow* BaseWindow::TopWindow() {
    // Asked several times a frame: the stack is read in place, dropping the destroyed windows on top.
    std::vector<engine::Ref<BaseWindow>>& stack = base_window_detail::Windows().stack;
    while (!stack.empty() && !stack.back())
        stack.pop_back();
    return stack.empty() ? nullptr : stack.back().Get();
}

std::vector<BaseWindow*> BaseWindow::GetOpenedWindows() {
    return base_window_detail::Alive(base_window_detail::Windows().stack);
}

std::vector<BaseWindow*> BaseWindow::AllOpened() {
    return base_window_detail::Alive(base_window_detail::Windows().allOpened);
}

void BaseWindow::Init() {
    if (!IsNotInitialized()) {
        engine::Log::Info("Calling Init() for already initialized ui (" + TypeName() + ")");
        return;
    }
    _closeButton = GameObject().GetComponentInChildren<CloseWindowButton>(true);
    _windowBack = GameObject().GetComponentInChildren<game::WindowBack>(true);
    _inputGroup = GetComponent<engine::InputGroup>();
    HUDOverlayContainer* overlay = GameUI::Get<HUDOverlayContainer>();
    _hudOverlayTransform = overlay != nullptr ? &overlay->Transform() : nullptr;

    if (CloseWindowButton* close = _closeButton.Get()) {
        // The callback holds a Ref instead of this, so a click that comes after the window is gone
        // does nothing.
        engine::Ref<BaseWindow> self(this);
        close->Callback = [self] {
            if (BaseWindow* window = self.Get()) window->OnPressedClose();
        };
    }
    if (game::WindowBack* back = _windowBack.Get()) back->Init(_closeButton.Get());

    BaseUI::Init();
    if (CustomAnims.empty()) AddDefaultAnimation();
}

void BaseWindow::AddDefaultAnimation() {
    engine::Transform* panel = Transform().Find(INNER_WINDOW);
    if (panel == nullptr) return;
    engine::RectTransform* panelRect = panel->GameObject().GetRectTransform();
    if (panelRect == nullptr) return;
    ScaleGuiAnim& anim = GameObject().AddComponent<ScaleGuiAnim>();
    if (const ScaleGuiAnim* setup = GameUI::GetCustomGuiAnimSetup<ScaleGuiAnim>()) anim.CopyFrom(*setup);
    // Set after CopyFrom, so the target is this window's own panel whatever the shared setup
    // carried.
    anim.SetTarget(panelRect);
    CustomAnims.emplace_back(&anim);
}

BaseWindow* BaseWindow::Open() {
    namespace d = base_window_detail;
    if (IsNotInitialized()) {
        engine::Log::Warning("Trying to open not initialized " + GameObject().Name() + " (" + TypeName() + ")");
        Init();
    }
    if (IsOpened()) engine::Log::Warning("Gui " + TypeName() + " is already opened");

    d::WindowsState& windows = d::Windows();
    // Reopening a window that is already stacked neither moves it nor notifies anyone, and it
    // cannot be entered twice.
    if (_addToOpenedStack && !d::Contains(windows.stack, this)) {
        // Must come before the push, after which TopWindow would return this window. With stack
        // [A], opening B tells A it is covered and then makes the stack [A, B].
        if (BaseWindow* below = TopWindow()) below->OnAboveWindowOpened(this);
        windows.stack.emplace_back(this);
        // Drawn above the screens already open, so its dimmed background covers them.
        GameUI::PlaceInFront(*this);
    }
    if (!d::Contains(windows.allOpened, this)) windows.allOpened.emplace_back(this);
    if (game::WindowBack* back = _windowBack.Get()) back->GameObject().SetActive(true);
    // Done before BaseUI::Open, so that an OnAnimStarted raised from there still has the last word
    // and cuts the taps.
    SetBlockRaycasts(true);
    if (engine::InputGroup* group = _inputGroup.Get()) group->SetBlocksRaycasts(true);
    BaseUI::Open();
    return this;
}

void BaseWindow::Close() {
    namespace d = base_window_detail;
    if (IsClosed()) return;
    d::WindowsState& windows = d::Windows();
    // Has to precede the interrupt event: ButtonClickRepeater looks for its window in AllOpened
    // and stops repeating only when it is missing there.
    d::Remove(windows.allOpened, this);
    InterruptInputEvent().Invoke();
    if (game::WindowBack* back = _windowBack.Get()) back->GameObject().SetActive(false);
    BaseUI::Close();
    InterfaceSounds::WindowClosed().Invoke();
    // Listeners run while this window is still on the stack, although it has already left the open
    // list.
    WindowClosedEvent().Invoke(this);

    if (!_addToOpenedStack) return;
    std::vector<BaseWindow*> stack = d::Alive(windows.stack);
    const auto found = std::find(stack.begin(), stack.end(), this);
    if (found == stack.end()) return;
    // The neighbour is read before the removal, because afterwards this window's place is lost.
    BaseWindow* below = found != stack.begin() ? *(found - 1) : nullptr;
    d::Remove(windows.stack, this);
    BaseWindow* top = TopWindow();
    // Holds only when the closed window was on top. From [A, B, C], closing C leaves B as both
    // neighbour and top, so B is told; closing B gives neighbour A but top C, so A stays covered
    // and nobody is told.
    if (below != nullptr && below == top) top->OnAboveWindowClosed(this);
}

void BaseWindow::PlayAnim(GuiAnimType animType, GuiCallback callback, float delay) {
    if (ForceWindowAnims() && !DontSkipAnims()) {
        ForceAnim(animType, std::move(callback));
        return;
    }
    BaseUI::PlayAnim(animType, std::move(callback), delay);
}

void BaseWindow::OnAboveWindowOpened(BaseWindow* window) {
    SetBlockRaycasts(false);
    AboveWindowOpened.Invoke(window);
}

void BaseWindow::OnAboveWindowClosed(BaseWindow* window) {
    SetBlockRaycasts(true);
    AboveWindowClosed.Invoke(window);
}

void BaseWindow::SetBlockRaycasts(bool block) {
    if (engine::InputGroup* group = _inputGroup.Get()) group->SetBlocksRaycasts(block);
}

void BaseWindow::OnAnimStarted() {
    SetBlockRaycasts(false);
}

void BaseWindow::OnOpened() {
    Opened.Invoke();
    SetBlockRaycasts(true);
    InterfaceSounds::WindowOpened().Invoke();
    WindowOpenedEvent().Invoke(this);
}

void BaseWindow::UpdateMe(float deltaTime) {
    if (!IsTop()) return;
    // The size is read again on each pass and entries are taken by index, so a button update that
    // changes the list does not break the loop.
    for (std::size_t i = 0; i < AllButtons.size(); ++i) {
        if (BaseButton* button = AllButtons[i].Get()) button->UpdateMe(deltaTime);
    }
}

void BaseWindow::CloseAll() {
    namespace d = base_window_detail;
    for (;;) {
        // Fetched afresh each round, newest last, because a close can raise events whose listeners
        // open or close other windows.
        std::vector<BaseWindow*> open = d::Alive(d::Windows().allOpened);
        if (open.empty()) return;
        BaseWindow* last = open.back();
        last->Close();
        // A window that stays in the list after closing would loop forever; it leaves by force.
        d::Remove(d::Windows().allOpened, last);
    }
}

void BaseWindow::CloseAllInStack() {
    namespace d = base_window_detail;
    for (;;) {
        BaseWindow* top = TopWindow();
        if (top == nullptr) return;
        top->Close();
        // Close returns early for a window that is already closed and leaves it stacked; without
        // this removal the loop would meet the same top forever.
        d::Remove(d::Windows().stack, top);
    }
}

// With stack [A, B, C], passing C closes B, while passing B or null closes C.
void BaseWindow::CloseWindowBefore(BaseWindow* except) {
    std::vector<BaseWindow*> stack = GetOpenedWindows();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it == except) continue;
        (*it)->Close();
        return;
    }
}

void BaseWindow::OnDestroy() {
    // A destroyed window leaves the shared lists without telling anyone: its session is going or the
    // registry destroyed it after closing it.
    if (Context::TryCurrent() == nullptr) return;
    base_window_detail::Remove(base_window_detail::Windows().allOpened, this);
    base_window_detail::Remove(base_window_detail::Windows().stack, this);
}

}  // namespace game
