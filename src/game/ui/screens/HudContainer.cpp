/*
 * Gathers the HUDs found below this object into one list, then switches between them by id, with
 * one kept as current.
 */
#include "game/ui/screens/HudContainer.h"

#include "engine/scene/GameObject.h"
#include "game/ui/screens/BaseHud.h"

namespace game {

void HudContainer::Init() {
    if (IsNotInitialized()) {
        std::vector<BaseHud*> huds;
        GameObject().GetComponentsInChildren(huds, true);
        Huds.assign(huds.begin(), huds.end());
    }
    BaseWindow::Init();
}

BaseHud* HudContainer::GetHud(int id) {
    for (const engine::Ref<BaseHud>& hud : Huds) {
        if (hud && hud->Id() == id) return hud.Get();
    }
    return nullptr;
}

BaseHud* HudContainer::OpenHud(int id) {
    BaseHud* next = GetHud(id);
    if (next == nullptr) return nullptr;
    GameObject().SetActive(true);
    BaseHud* current = _current.Get();
    // Asking for the HUD that is already current skips Close but still runs Open on it again.
    if (current != nullptr && current != next) current->Close();
    _current = next;
    next->Open();
    return next;
}

}  // namespace game
