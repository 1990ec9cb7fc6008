/*
 * Moves a screen between its not initialised, closed and opened states and tells `GameUI` about
 * openings and closings. `Open` and `Close` set the state before they start the animation, so a
 * screen can count as opened while it is still animating in.
 */
#include "game/ui/framework/BaseUI.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "game/core/EngineServices.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"

namespace game {

std::string BaseUI::TypeName() const {
    return engine::ShortTypeName(typeid(*this));
}

void BaseUI::Init() {
    if (_state != GUIState::NotInitialized) return;
    std::vector<BaseButton*> buttons;
    GameObject().GetComponentsInChildren(buttons, true);
    AllButtons.assign(buttons.begin(), buttons.end());
    for (BaseButton* button : buttons)
        button->Init();
    _state = GUIState::Closed;
    // Must run before the object is switched off, because the search for animations skips inactive
    // objects.
    CacheInfo();
    GameObject().SetActive(false);
    UpdateLocalization();
    Initialized.Invoke();
}

BaseUI* BaseUI::Open() {
    // A repeated call is not registered a second time, but it still renews the frame count and
    // notifies `GameUI`.
    if (_state == GUIState::Opened) {
        engine::Log::Warning("Gui " + TypeName() + " is already opened");
    } else if (_updatable) {
        GameUI::RegisterUpdatableGUI(this);
    }
    FrameWhenOpened = EngineServices::Available() ? EngineServices::Time().FrameCount() : 0;
    _state = GUIState::Opened;
    GameUI::NoteOpened(*this);
    PlayAnim(GuiAnimType::Open, {}, 0.0f);
    return this;
}

void BaseUI::UpdateLocalization() {
    for (const engine::Ref<BaseButton>& ref : AllButtons) {
        if (BaseButton* button = ref.Get()) button->UpdateLocalization();
    }
}

void BaseUI::Close() {
    if (_state == GUIState::Closed) return;
    Reset();
    // Set before the animation starts, so another `Close` during it returns at once.
    _state = GUIState::Closed;
    GameUI::NoteClosed(*this);
    PlayAnim(GuiAnimType::Close, {}, 0.0f);
    if (_updatable) GameUI::UnregisterUpdatableGUI(this);
}

}  // namespace game
