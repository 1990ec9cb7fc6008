#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {

class BaseHud;

/// The holder of the HUDs: every `BaseHud` of its subtree, told apart by `Id`, and the one the game model
/// has open.
///
/// Part of the interface root from the start, initialised by `GameUI::Init` (which collects the HUDs
/// first) and never opened itself: the game model switches its object on after loading, opens HUD 1 and
/// keeps it here as the current HUD.
class HudContainer final : public engine::ComponentOf<HudContainer, BaseWindow> {
public:
    HudContainer() = default;
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
    }

    std::vector<engine::Ref<BaseHud>> Huds;

    void Init() override;
    /// The first HUD whose `Id` is `id`, or null.
    BaseHud* GetHud(int id);

    /// The HUD the game model opened, or null before that.
    BaseHud* CurrentHud() const { return _current.Get(); }
    /// Switches the container's object on, closes the current HUD when it is another, opens HUD `id` and
    /// keeps it; null (and the current HUD stays) when there is no such HUD.
    BaseHud* OpenHud(int id);

private:
    engine::Ref<BaseHud> _current;
};

}  // namespace game
