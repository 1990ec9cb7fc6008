#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/templates/HUDOverlayContainerTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/GameTestKit.h"
#include "game/core/Context.h"
#include "game/core/EngineExtensionMethods.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/CloseWindowButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScaleGuiAnim.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/framework/WindowBack.h"

namespace ui_test {

/// What happened, in order, as "Who.What" lines; one per game context.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    /// Everything since the last call, space separated, and forgets it.
    std::string Take() {
        std::string joined;
        for (const std::string& line : lines)
            joined += (joined.empty() ? "" : " ") + line;
        lines.clear();
        return joined;
    }
};

inline Journal& TheJournal() {
    return game::Context::Current().Get<Journal>();
}

/// A window that notes its hooks and events in the context's journal.
template <class Derived>
class JournalWindow : public engine::ComponentOf<Derived, game::BaseWindow> {
public:
    void Init() override {
        const bool first = this->IsNotInitialized();
        game::BaseWindow::Init();
        if (!first) return;
        this->Opened.Subscribe([this] { Note("Opened"); });
        this->Closed.Subscribe([this] { Note("Closed"); });
    }
    void Reset() override { Note("Reset"); }
    void OnAnimStarted() override {
        Note("AnimStarted");
        game::BaseWindow::OnAnimStarted();
    }
    void OnAboveWindowOpened(game::BaseWindow* window) override {
        Note("AboveOpened(" + window->TypeName() + ")");
        game::BaseWindow::OnAboveWindowOpened(window);
    }
    void OnAboveWindowClosed(game::BaseWindow* window) override {
        Note("AboveClosed(" + window->TypeName() + ")");
        game::BaseWindow::OnAboveWindowClosed(window);
    }
    int updates = 0;
    void UpdateMe(float deltaTime) override {
        ++updates;
        game::BaseWindow::UpdateMe(deltaTime);
    }

private:
    void Note(const std::string& what) { TheJournal().Add(this->TypeName() + "." + what); }
};

class WindowA final : public JournalWindow<WindowA> {
public:
    template <class V>
    void Fields(V& v) {
        game::BaseWindow::Fields(v);
    }
};
class WindowB final : public JournalWindow<WindowB> {
public:
    template <class V>
    void Fields(V& v) {
        game::BaseWindow::Fields(v);
    }
};
class WindowC final : public JournalWindow<WindowC> {
public:
    template <class V>
    void Fields(V& v) {
        game::BaseWindow::Fields(v);
    }
};
/// Never registered as a template.
class Unregistered final : public JournalWindow<Unregistered> {
public:
    template <class V>
    void Fields(V& v) {
        game::BaseWindow::Fields(v);
    }
};

/// How a test window is laid out.
struct WindowLayout {
    /// A "Window" panel, 600 × 800 in the middle of the screen, which the default animation scales.
    bool panel = true;
    /// A dimmed background over the whole screen.
    bool back = false;
    /// A close button at the top right of the panel (of the screen without a panel).
    bool closeButton = false;
    bool stacked = true;
    bool updatable = false;
};

/// Screen points of the test windows' pieces.
inline constexpr engine::Vector2 ON_BACK{100, 100};
inline constexpr engine::Vector2 ON_PANEL{540, 960};
inline constexpr engine::Vector2 ON_CLOSE_BUTTON{790, 1310};

template <class T>
void RegisterWindow(WindowLayout layout) {
    game::ScreenTemplates::Register<T>([layout](T& window, engine::UiBuilder& ui) {
        engine::GameObject& root = window.GameObject();
        root.AddComponent<engine::InputGroup>();
        window._addToOpenedStack = layout.stacked;
        window._updatable = layout.updatable;
        if (layout.back) {
            engine::GameObject& back = ui.Child(root, "Back");
            engine::UiBuilder::Stretch(back);
            ui.AddImage(back, {0, 0, 0, 0.6f});
            back.AddComponent<game::WindowBack>();
        }
        engine::GameObject* holder = &root;
        if (layout.panel) {
            engine::GameObject& panel = ui.Child(root, game::BaseWindow::INNER_WINDOW);
            engine::UiBuilder::Place(panel, {0.5f, 0.5f}, {0, 0}, {600, 800});
            ui.AddImage(panel, engine::Color::White());
            holder = &panel;
        }
        if (layout.closeButton) {
            engine::GameObject& close = ui.Child(*holder, "CloseButton");
            engine::UiBuilder::Place(close, {1, 1}, {0, 0}, {100, 100});
            ui.AddImage(close, engine::Color::Red());
            close.AddComponent<engine::Button>();
            close.AddComponent<game::CloseWindowButton>();
        }
    });
}

/// The game's test kit (an engine, a game context, the log captured) with an interface root as the game
/// builds it: a canvas, the default window animation setup, the HUD overlay and the registry.
struct UiFixture : game_test::GameTestKit {
    engine::GameObject* root = nullptr;

    UiFixture() {
        engine.Assets().SetAssetsRoot("assets");
        game::ScreenTemplates::Register<game::HUDOverlayContainer>(content::BuildHUDOverlayContainer);
        game::BaseWindow::InterruptInputEvent().Subscribe([] { TheJournal().Add("InterruptInput"); });
        game::BaseWindow::WindowOpenedEvent().Subscribe(
            [](game::BaseUI* ui) { TheJournal().Add("WindowOpenedEvent(" + ui->TypeName() + ")"); });
        game::BaseWindow::WindowClosedEvent().Subscribe(
            [](game::BaseUI* ui) { TheJournal().Add("WindowClosedEvent(" + ui->TypeName() + ")"); });
    }

    /// Builds the root; `addScreens` may place screens under it before the registry wakes.
    void BuildRoot(const std::function<void(engine::GameObject& root)>& addScreens = {}) {
        root = &engine.GetScene().CreateGameObject("GameUI", nullptr, true);
        root->SetActive(false);
        engine::UiBuilder::Stretch(*root);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<game::ScaleGuiAnim>();
        game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::HUDOverlayContainer>(),
                                           &root->Transform());
        if (addScreens) addScreens(*root);
        root->AddComponent<game::GameUI>();
        root->SetActive(true);
        game::GameUI::Init();
        TheJournal().Take();
    }

    /// Frames until `done` holds (at most `limit`); the number run.
    int FramesUntil(const std::function<bool()>& done, int limit = 300) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    /// A press in one frame and the release in the next.
    void Tap(engine::Vector2 point) {
        Frame({engine::InputEvent::PointerDown(point)});
        Frame({engine::InputEvent::PointerUp()});
    }

    /// The stack, bottom first, as type names.
    static std::string Stack() {
        std::string names;
        for (const game::BaseWindow* window : game::BaseWindow::GetOpenedWindows())
            names += (names.empty() ? "" : " ") + window->TypeName();
        return names;
    }
    static std::string Top() {
        const game::BaseWindow* top = game::BaseWindow::TopWindow();
        return top != nullptr ? top->TypeName() : "none";
    }
    static std::string TakeJournal() { return TheJournal().Take(); }
};

}  // namespace ui_test
