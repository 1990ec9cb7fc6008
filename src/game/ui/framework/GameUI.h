#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/framework/BaseUI.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/CustomGuiAnim.h"

namespace engine {
class Transform;
}

namespace game {

/// The interface root's component and the registry of every screen: lookup by type, creation from the
/// screen templates, one-time initialisation of the windows, the per-frame update of open screens, and the
/// localisation refresh.
///
/// One sits on the interface root, which the main scene builds with the screens that are there from the
/// start; when it wakes it takes those screens in and switches the windows off. The registry itself lives in
/// the game context, so its static calls reach the current session's interface. The loader calls `Init`
/// during its finishing steps (and `GetBeforeInit<LoadingWindow>` before that); the frame loop calls
/// `UpdateMe` and `LateUpdateMe` once loading has finished. A screen asked for by `Get` for the first time
/// is copied from its template under the root, drawn below the HUD overlay, and initialised. A type without
/// a template is logged as an error and answered with null, which callers skip. (Its update calls are the
/// registry's, so it has none of the per-frame hooks of the game's other components.)
class GameUI final : public engine::ComponentOf<GameUI> {
public:
    /// The interface root.
    static engine::Transform* Root();
    static bool IsInitialized();

    /// Initialises every known window that is not yet, in order; once.
    static void Init();

    /// The screen of type T: the cached one, else the first known one, else a new copy of T's template.
    template <class T>
    static T* Get() {
        static_assert(std::is_base_of_v<BaseUI, T>, "GameUI holds screens");
        return dynamic_cast<T*>(GetImpl(typeid(T), &IsA<T>));
    }
    /// The first known window that is a T, else an uninitialised copy of T's template (known as a window
    /// only, not cached); for the loading window, which is needed before `Init`.
    template <class T>
    static T* GetBeforeInit() {
        static_assert(std::is_base_of_v<BaseWindow, T>, "GetBeforeInit hands out windows");
        return dynamic_cast<T*>(GetBeforeInitImpl(typeid(T), &IsA<T>));
    }
    /// A new, initialised copy of T's template under `parent`, cached under T.
    template <class T>
    static T* Load(engine::Transform* parent) {
        static_assert(std::is_base_of_v<BaseUI, T>, "GameUI holds screens");
        return dynamic_cast<T*>(LoadImpl(typeid(T), parent));
    }
    /// The known screens that are a T, in registry order.
    template <class T>
    static std::vector<T*> GetAll() {
        std::vector<T*> out;
        for (BaseUI* ui : AllGuis()) {
            if (T* typed = dynamic_cast<T*>(ui)) out.push_back(typed);
        }
        return out;
    }
    /// Closes (when open), forgets and destroys the first known screen that is a T.
    template <class T>
    static void Destroy() {
        DestroyImpl(typeid(T), &IsA<T>);
    }
    /// The first animation setup on the root object that is a T.
    template <class T>
    static T* GetCustomGuiAnimSetup() {
        for (CustomGuiAnim* anim : CustomGuiAnimSetups()) {
            if (T* typed = dynamic_cast<T*>(anim)) return typed;
        }
        return nullptr;
    }

    static void UpdateMe(float deltaTime);
    static void LateUpdateMe();
    static void RegisterUpdatableGUI(BaseUI* ui);
    static void UnregisterUpdatableGUI(BaseUI* ui);
    static void UpdateLocalization();
    static void CloseAllWindows();

    static std::vector<BaseUI*> AllGuis();
    static std::vector<BaseWindow*> AllWindows();
    static std::vector<CustomGuiAnim*> CustomGuiAnimSetups();
    /// Open screens in opening order; a screen leaves when it is told to close.
    static std::vector<BaseUI*> OpenedScreens();

    /// Draws `screen` above the other screens of the root but below the HUD overlay; a screen placed above
    /// the overlay (the loading window) goes to the very top.
    static void PlaceInFront(BaseUI& screen);

    /// Moves a screen that lies above the HUD overlay to just below it (where new copies go).
    static void PlaceBelowOverlay(BaseUI& screen);

    /// Bookkeeping of `BaseUI::Open` and `Close` for `OpenedScreens`.
    static void NoteOpened(BaseUI& screen);
    static void NoteClosed(BaseUI& screen);

protected:
    void Awake() override;

private:
    template <class T>
    static bool IsA(const BaseUI* ui) {
        return dynamic_cast<const T*>(ui) != nullptr;
    }
    using Predicate = bool (*)(const BaseUI*);

    static void InspectChildren();
    static BaseUI* GetImpl(const std::type_info& type, Predicate isA);
    static BaseWindow* GetBeforeInitImpl(const std::type_info& type, Predicate isA);
    static BaseUI* LoadImpl(const std::type_info& type, engine::Transform* parent);
    static void DestroyImpl(const std::type_info& type, Predicate isA);
    /// A copy of the template of exactly `type` under `parent` (active), or null (logged).
    static BaseUI* CopyTemplate(const std::type_info& type, engine::Transform* parent);
};

}  // namespace game
