#pragma once

#include "game/ui/framework/BaseWindow.h"

namespace game {

/// The always-visible layer above the other windows: HUD pieces are moved under its transform for a while
/// so that they show above a window (the counters above the items window).
///
/// One sits under the interface root from the start; every window looks it up in `Init`. It is
/// initialised like any window but never opened: it stays active although its state is `Closed`.
class HUDOverlayContainer final : public engine::ComponentOf<HUDOverlayContainer, BaseWindow> {
public:
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
    }

    void Init() override;
};

}  // namespace game
