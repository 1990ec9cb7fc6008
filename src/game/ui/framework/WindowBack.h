#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/InteractableUIItem.h"

namespace game {

class BaseButton;

/// The dimmed area behind a window: a tap on it acts like a tap on the window's close button.
///
/// Part of a window's template; the window shows it while open and hands it its close button in `Init`.
/// A tap clicks the close button through its full click path, and only while that button's object is
/// active: a window whose close button is hidden cannot be dismissed by tapping outside it.
class WindowBack final : public engine::ComponentOf<WindowBack, InteractableUIItem> {
public:
    WindowBack() = default;
    template <class V>
    void Fields(V& v) {
        InteractableUIItem::Fields(v);
    }

    /// Raised on every tap, before the close button is clicked.
    engine::Event<> Clicked;

    void Init(BaseButton* closeWindowButton);
    BaseButton* CloseButton() const { return _closeWindowButton.Get(); }

    void OnClick() override;

private:
    engine::Ref<BaseButton> _closeWindowButton;
};

}  // namespace game
