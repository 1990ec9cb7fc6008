#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/framework/GUIState.h"

namespace game {

class BaseButton;

/// A screen: initialisation, `Open` and `Close` with their animations, the `Initialized`, `Opened` and
/// `Closed` events, the buttons it owns, and the per-frame update while it is open.
///
/// Screens live under the interface root and are found or made by `GameUI`. `Init` runs once (by
/// `GameUI::Init` for the windows present at start, by `GameUI::Get` for screens made from templates) and
/// leaves the screen closed, its object switched off. `Opened` and `Closed` are raised when the animations
/// end, at once when there are none. An `_updatable` screen gets `UpdateMe` every frame while open. A copy
/// of a screen starts uninitialised, with no listeners.
class BaseUI : public engine::ComponentOf<BaseUI, BaseUIBehaviour> {
public:
    BaseUI() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_updatable);
    }

    engine::Event<> Initialized;
    engine::Event<> Opened;
    engine::Event<> Closed;

    /// Editor value: while open, the screen is in the registry's per-frame update list.
    bool _updatable = false;
    /// Every button of the subtree, inactive ones included, in hierarchy order; filled by `Init`.
    std::vector<engine::Ref<BaseButton>> AllButtons;
    /// The engine's frame count at the last `Open`.
    std::int64_t FrameWhenOpened = 0;

    GUIState GetState() const { return _state; }
    bool IsNotInitialized() const { return _state == GUIState::NotInitialized; }
    bool IsOpened() const { return _state == GUIState::Opened; }
    bool IsClosed() const { return _state == GUIState::Closed; }

    virtual void Init();
    virtual BaseUI* Open();
    /// The labels of its buttons; screens add their own texts.
    virtual void UpdateLocalization();
    virtual void Close();
    /// Called first by `Close`, for screens to clear their state.
    virtual void Reset() {}

    void OnOpened() override { Opened.Invoke(); }
    void OnClosed() override { Closed.Invoke(); }

    /// The screen's type name, as log texts and the runner's dump write it.
    std::string TypeName() const;

protected:
    void SetState(GUIState state) { _state = state; }

private:
    GUIState _state = GUIState::NotInitialized;
};

}  // namespace game
