/*
 * Keeps one registry of screens and windows per game context and answers lookups by type from it,
 * copying a template when nothing known matches. Awake takes in the screens already under the root
 * and switches the windows off, Init then initialises the known windows, and GetImpl later adds,
 * places and initialises copies on demand. The lists hold engine references that can go empty, so
 * readers either go through Alive, which prunes them, or test each entry. Sibling order relative
 * to the HUD overlay is settled here as well.
 */
#include "game/ui/framework/GameUI.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScreenTemplates.h"

namespace game {

namespace game_ui_detail {

struct RegistryState {
    engine::Ref<engine::Transform> root;
    bool initialized = false;
    std::vector<engine::Ref<BaseUI>> allGuis;
    // Not simply a part of allGuis: a window found under the root is in both lists, a copy made by
    // GetBeforeInitImpl is entered only here, and one made by GetImpl or LoadImpl only in allGuis.
    std::vector<engine::Ref<BaseWindow>> allWindows;
    // Looked up by type only, never walked.
    std::map<std::type_index, engine::Ref<BaseUI>> cache;
    std::vector<engine::Ref<BaseUI>> updatable;
    std::vector<engine::Ref<CustomGuiAnim>> customGuiAnims;
    std::vector<engine::Ref<BaseUI>> opened;
};

RegistryState& Registry() {
    return Context::Current().Get<RegistryState>();
}

// Prunes emptied references from the registry's own list, then returns a snapshot of plain
// pointers. A caller can walk the snapshot while the list itself grows or shrinks, but sees none
// of those changes.
template <class T>
std::vector<T*> Alive(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
    std::vector<T*> out;
    out.reserve(list.size());
    for (const engine::Ref<T>& entry : list)
        out.push_back(entry.Get());
    return out;
}

template <class T, class U>
bool Contains(const std::vector<engine::Ref<T>>& list, const U* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& e) { return e.Get() == item; });
}

// The screen component of exactly `type` on a template copy.
BaseUI* ScreenOfType(engine::GameObject& object, const std::type_info& type) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        engine::Component* component = object.GetComponentAt(i);
        // Compares the dynamic type, so a component derived from the wanted type is passed over
        // here, whereas the IsA predicates of the lookups accept derived screens.
        if (component != nullptr && typeid(*component) == type) return dynamic_cast<BaseUI*>(component);
    }
    return nullptr;
}

// Searches the known screens afresh on each call. The result is null until an overlay has been
// registered, and the placement calls then leave it out of account.
const HUDOverlayContainer* Overlay() {
    for (BaseUI* ui : Alive(Registry().allGuis)) {
        if (auto* overlay = dynamic_cast<HUDOverlayContainer*>(ui)) return overlay;
    }
    return nullptr;
}

}  // namespace game_ui_detail

void GameUI::Awake() {
    // Must come before the inspection, which reads the root from the registry and returns at once
    // when there is none.
    game_ui_detail::Registry().root = &Transform();
    InspectChildren();
}

void GameUI::InspectChildren() {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    engine::Transform* root = r.root.Get();
    if (root == nullptr) return;
    std::vector<BaseWindow*> windows;
    root->GameObject().GetComponentsInChildren(windows, true);
    for (BaseWindow* window : windows) {
        // The membership test keeps a repeated inspection from listing the same window twice.
        if (!game_ui_detail::Contains(r.allWindows, window)) r.allWindows.emplace_back(window);
    }
    std::vector<BaseUI*> guis;
    root->GameObject().GetComponentsInChildren(guis, true);
    for (BaseUI* gui : guis) {
        if (!game_ui_detail::Contains(r.allGuis, gui)) r.allGuis.emplace_back(gui);
    }
    std::vector<CustomGuiAnim*> setups;
    root->GameObject().GetComponents(setups);
    for (CustomGuiAnim* setup : setups)
        r.customGuiAnims.emplace_back(setup);
    // Walks the registry rather than the local vector, so windows listed before this call are
    // switched off along with those just found.
    for (BaseWindow* window : game_ui_detail::Alive(r.allWindows))
        window->GameObject().SetActive(false);
}

engine::Transform* GameUI::Root() {
    return game_ui_detail::Registry().root.Get();
}

bool GameUI::IsInitialized() {
    return game_ui_detail::Registry().initialized;
}

void GameUI::Init() {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    if (r.initialized) return;
    // By index: a window's Init may make another screen from its template.
    for (std::size_t i = 0; i < r.allWindows.size(); ++i) {
        BaseWindow* window = r.allWindows[i].Get();
        if (window != nullptr && window->IsNotInitialized()) window->Init();
    }
    // Set after the loop, so IsInitialized still answers false while the windows' own Init calls
    // run.
    r.initialized = true;
}

BaseUI* GameUI::CopyTemplate(const std::type_info& type, engine::Transform* parent) {
    engine::GameObject* source = ScreenTemplates::Find(type);
    if (source == nullptr) {
        engine::Log::Error("There is no screen template of type " + engine::ShortTypeName(type));
        return nullptr;
    }
    engine::Scene& scene = EngineServices::GetScene();
    engine::GameObject* copy = scene.Instantiate(*source, parent, true);
    if (copy == nullptr) return nullptr;
    BaseUI* screen = game_ui_detail::ScreenOfType(*copy, type);
    if (screen == nullptr) {
        engine::Log::Error("The screen template of " + engine::ShortTypeName(type) + " holds no such screen");
        // The caller gets null, just as for a missing template, so the useless copy must not stay
        // behind under the parent.
        scene.Destroy(*copy);
    }
    return screen;
}

BaseUI* GameUI::GetImpl(const std::type_info& type, Predicate isA) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    const std::type_index key(type);
    auto cached = r.cache.find(key);
    if (cached != r.cache.end()) {
        if (BaseUI* ui = cached->second.Get()) return isA(ui) ? ui : nullptr;
        // The cached screen is gone. Its entry is dropped and the search goes on among the known
        // screens, then to a new copy.
        r.cache.erase(cached);
    }
    for (BaseUI* ui : game_ui_detail::Alive(r.allGuis)) {
        // Derived screens match too. Asking for BaseWindow, for example, returns the first window
        // in allGuis and caches it under BaseWindow's key, so the next request for that type gets
        // the same screen.
        if (!isA(ui)) continue;
        r.cache[key] = ui;
        return ui;
    }
    BaseUI* screen = CopyTemplate(type, Root());
    if (screen == nullptr) return nullptr;
    // Known before its Init runs: a window's Init looks screens up, and the overlay looks up itself.
    r.allGuis.emplace_back(screen);
    r.cache[key] = screen;
    // Needs the registration above, because the overlay search reads allGuis: a first overlay
    // finds itself there and is left where it is.
    PlaceBelowOverlay(*screen);
    screen->Init();
    return screen;
}

BaseWindow* GameUI::GetBeforeInitImpl(const std::type_info& type, Predicate isA) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    for (BaseWindow* window : game_ui_detail::Alive(r.allWindows)) {
        if (isA(window)) return window;
    }
    auto* window = dynamic_cast<BaseWindow*>(CopyTemplate(type, Root()));
    if (window == nullptr) return nullptr;
    // A copy made before Init has run is reached by Init's walk over this list, and is initialised
    // there if its caller has not done so already.
    r.allWindows.emplace_back(window);
    return window;
}

BaseUI* GameUI::LoadImpl(const std::type_info& type, engine::Transform* parent) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    BaseUI* screen = CopyTemplate(type, parent);
    if (screen == nullptr) return nullptr;
    // Runs before the screen is registered here, the reverse of GetImpl, so a lookup of this type
    // made inside that Init does not see the new copy.
    screen->Init();
    r.allGuis.emplace_back(screen);
    // Replaces any earlier entry, so GetImpl answers with the latest loaded copy while older ones
    // stay in allGuis.
    r.cache[std::type_index(type)] = screen;
    return screen;
}

void GameUI::DestroyImpl(const std::type_info& type, Predicate isA) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    BaseUI* found = nullptr;
    for (BaseUI* ui : game_ui_detail::Alive(r.allGuis)) {
        if (isA(ui)) {
            found = ui;
            break;
        }
    }
    if (found == nullptr) return;
    // Closing is what takes a screen out of the opened list; the removals below do not touch that
    // list.
    if (found->IsOpened()) found->Close();
    std::erase_if(r.allGuis, [found](const engine::Ref<BaseUI>& e) { return e.Get() == found; });
    std::erase_if(r.allWindows, [found](const engine::Ref<BaseWindow>& e) { return e.Get() == found; });
    std::erase_if(r.updatable, [found](const engine::Ref<BaseUI>& e) { return e.Get() == found; });
    // Only the entry under the requested type is removed. One stored under a base or derived type
    // is dropped by GetImpl once its reference reads empty.
    r.cache.erase(std::type_index(type));
    found->GameObject().Scene().Destroy(found->GameObject());
}

void GameUI::UpdateMe(float deltaTime) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    // By index, re-reading the count: a screen that registers during the walk is updated in this pass.
    for (std::size_t i = 0; i < r.updatable.size(); ++i) {
        // The reference is read at each screen's turn, so one that has gone empty earlier in the
        // pass is skipped.
        if (BaseUI* ui = r.updatable[i].Get()) ui->UpdateMe(deltaTime);
    }
}

void GameUI::LateUpdateMe() {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    for (std::size_t i = 0; i < r.updatable.size(); ++i) {
        if (BaseUI* ui = r.updatable[i].Get()) ui->LateUpdateMe();
    }
}

void GameUI::RegisterUpdatableGUI(BaseUI* ui) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    // One entry per screen means one update per pass, and lets UnregisterUpdatableGUI stop at the
    // first match.
    if (ui != nullptr && !game_ui_detail::Contains(r.updatable, ui)) r.updatable.emplace_back(ui);
}

void GameUI::UnregisterUpdatableGUI(BaseUI* ui) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    auto found = std::find_if(r.updatable.begin(), r.updatable.end(),
                              [ui](const engine::Ref<BaseUI>& e) { return e.Get() == ui; });
    if (found != r.updatable.end()) r.updatable.erase(found);
}

void GameUI::UpdateLocalization() {
    for (BaseUI* ui : AllGuis())
        ui->UpdateLocalization();
}

void GameUI::CloseAllWindows() {
    for (BaseWindow* window : AllWindows()) {
        // The state is tested at each window's turn, so a window that an earlier Close has already
        // closed is not closed twice.
        if (window->IsOpened()) window->Close();
    }
}

std::vector<BaseUI*> GameUI::AllGuis() {
    return game_ui_detail::Alive(game_ui_detail::Registry().allGuis);
}

std::vector<BaseWindow*> GameUI::AllWindows() {
    return game_ui_detail::Alive(game_ui_detail::Registry().allWindows);
}

std::vector<CustomGuiAnim*> GameUI::CustomGuiAnimSetups() {
    return game_ui_detail::Alive(game_ui_detail::Registry().customGuiAnims);
}

std::vector<BaseUI*> GameUI::OpenedScreens() {
    return game_ui_detail::Alive(game_ui_detail::Registry().opened);
}

void GameUI::NoteOpened(BaseUI& screen) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    // A screen opened again without closing in between keeps its earlier place in the opening
    // order.
    if (!game_ui_detail::Contains(r.opened, &screen)) r.opened.emplace_back(&screen);
}

void GameUI::NoteClosed(BaseUI& screen) {
    game_ui_detail::RegistryState& r = game_ui_detail::Registry();
    std::erase_if(r.opened, [&screen](const engine::Ref<BaseUI>& e) { return e.Get() == &screen || !e; });
}

void GameUI::PlaceInFront(BaseUI& screen) {
    engine::Transform& t = screen.Transform();
    const HUDOverlayContainer* overlay = game_ui_detail::Overlay();
    // Sibling indexes compare only under one parent. With no overlay known, for the overlay
    // itself, or under a different parent, the screen simply goes last among its own siblings.
    if (overlay == nullptr || overlay == &screen || overlay->Transform().Parent() != t.Parent()) {
        t.SetAsLastSibling();
        return;
    }
    const int overlayIndex = overlay->Transform().GetSiblingIndex();
    // A screen already above the overlay stays above it; this call never moves one across.
    if (t.GetSiblingIndex() > overlayIndex) {
        t.SetAsLastSibling();
    } else {
        // Taking the screen out shifts the overlay down by one, hence the subtraction. With the
        // screen at 1 and the overlay at 3, the screen goes to 2 and the overlay ends at 3 again,
        // directly above it.
        t.SetSiblingIndex(overlayIndex - 1);
    }
}

void GameUI::PlaceBelowOverlay(BaseUI& screen) {
    engine::Transform& t = screen.Transform();
    const HUDOverlayContainer* overlay = game_ui_detail::Overlay();
    if (overlay == nullptr || overlay == &screen || overlay->Transform().Parent() != t.Parent()) return;
    const int overlayIndex = overlay->Transform().GetSiblingIndex();
    // No subtraction here, because the screen comes from above. With the overlay at 2 and the
    // screen at 4, the screen takes 2 and pushes the overlay to 3.
    if (t.GetSiblingIndex() > overlayIndex) t.SetSiblingIndex(overlayIndex);
}

}  // namespace game
