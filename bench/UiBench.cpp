/*
 * Measures two interface costs, each against a baseline: a window animating open and closed
 * against the same number of frames with it idle, and a screen of rows refitted and arranged
 * against the same rectangles merely moved. Each benchmark builds its own interface before its
 * timed loop, so registering templates and creating objects stay out of the figure. The window
 * pair steps whole engine frames; the layout pair runs none and works on the rectangles directly.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/templates/HUDOverlayContainerTemplate.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Context.h"
#include "game/core/EngineExtensionMethods.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScaleGuiAnim.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/framework/TextAutoSize.h"

namespace ui_bench {

// Adds no behaviour or fields to the base window, so the opening and closing measured are the
// base's own.
class BenchWindow final : public engine::ComponentOf<BenchWindow, game::BaseWindow> {
public:
    template <class V>
    void Fields(V& v) {
        BaseWindow::Fields(v);
    }
};

/// An engine and a game context with the interface root the game builds, and one window with a panel,
/// which opens and closes with the default animation (0.3 s in, 0.1 s out).
struct Interface {
    // The order of these members matters: the log scope refers to the log, the context to the
    // engine and the context scope to the context, so each must be built after, and destroyed
    // before, what it refers to.
    engine::CapturingLogSink log;
    engine::ScopedLogSink logScope{log};
    engine::Engine engine;
    game::Context context{&engine};
    game::ContextScope scope{context};

    Interface() {
        engine.Assets().SetAssetsRoot("assets");
        game::ScreenTemplates::Register<game::HUDOverlayContainer>(content::BuildHUDOverlayContainer);
        game::ScreenTemplates::Register<BenchWindow>([](BenchWindow& window, engine::UiBuilder& ui) {
            window.GameObject().AddComponent<engine::InputGroup>();
            engine::GameObject& panel = ui.Child(window.GameObject(), game::BaseWindow::INNER_WINDOW);
            engine::UiBuilder::Place(panel, {0.5f, 0.5f}, {0, 0}, {600, 800});
            ui.AddImage(panel, engine::Color::White());
            engine::GameObject& title = ui.Child(panel, "Title");
            engine::UiBuilder::Place(title, {0.5f, 1.0f}, {0, -60}, {500, 80});
            ui.AddText(title, "Upgrades", 48.0f, engine::Color::Black());
        });
        engine::GameObject& root = engine.GetScene().CreateGameObject("GameUI", nullptr, true);
        // The root stays inactive until its canvas, overlay and GameUI are attached; Init comes
        // last, once it is active.
        root.SetActive(false);
        engine::UiBuilder::Stretch(root);
        root.AddComponent<engine::Canvas>();
        root.AddComponent<game::ScaleGuiAnim>();
        game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::HUDOverlayContainer>(), &root.Transform());
        root.AddComponent<game::GameUI>();
        root.SetActive(true);
        game::GameUI::Init();
    }

    // The step is fixed rather than read from a clock, so an animation takes the same number of
    // frames however fast the machine runs.
    void Frame() {
        engine::FrameInput input;
        input.unscaledDeltaTime = 1.0 / 60.0;
        engine.RunFrame(input);
    }
};

// The 24 frames of a window growing open and shrinking closed, against 24 frames of the same interface
// with nothing opening.
constexpr int OPEN_FRAMES = 18;
// At 60 frames a second the 0.1 s close takes 6 frames and the 0.3 s opening 18.
constexpr int CLOSE_FRAMES = 6;

void BM_UiWindowOpenClose(benchmark::State& state) {
    Interface ui;
    // Fetched before the loop, so the first lookup is not timed.
    BenchWindow& window = *game::GameUI::Get<BenchWindow>();
    for (auto _ : state) {
        window.Open();
        for (int i = 0; i < OPEN_FRAMES; ++i)
            ui.Frame();
        window.Close();
        for (int i = 0; i < CLOSE_FRAMES; ++i)
            ui.Frame();
    }
    // If the animations outlast their 24 frames, the window is still active here and the figure
    // would not cover a full close, so the case is reported as an error.
    if (window.GameObject().ActiveSelf()) state.SkipWithError("the window did not finish closing");
}
BENCHMARK(BM_UiWindowOpenClose)->Unit(benchmark::kMicrosecond);

void BM_UiWindowOpenClose_Baseline(benchmark::State& state) {
    Interface ui;
    game::GameUI::Get<BenchWindow>();
    for (auto _ : state) {
        for (int i = 0; i < OPEN_FRAMES + CLOSE_FRAMES; ++i)
            ui.Frame();
    }
}
BENCHMARK(BM_UiWindowOpenClose_Baseline)->Unit(benchmark::kMicrosecond);

/// A full screen of rows: a column of 30 panels, each fitted to its label, over the whole screen.
struct FullScreen {
    // Owns the engine whose scene holds the objects pointed to below, so those pointers are good
    // only while this member lives.
    Interface ui;
    engine::GameObject* list = nullptr;
    std::vector<game::TextAutoSize*> labels;
    std::vector<engine::RectTransform*> rects;

    FullScreen() {
        engine::Scene& scene = ui.engine.GetScene();
        engine::UiBuilder builder(scene, ui.engine.Ui().DefaultFont());
        list = &builder.Child(game::GameUI::Root()->GameObject(), "List");
        engine::UiBuilder::Stretch(*list);
        auto& group = list->AddComponent<engine::LayoutGroup>();
        group.SetSpacing(4);
        group.SetPadding({20, 20, 40, 40});
        for (int i = 0; i < 30; ++i) {
            engine::GameObject& row = builder.Child(*list, "Row");
            builder.AddImage(row, engine::Color::Gray());
            engine::GameObject& labelObject = builder.Child(row, "Label");
            engine::UiBuilder::Stretch(labelObject, 10, 0, 10, 0);
            engine::Text& label = builder.AddText(labelObject, "", 32.0f, engine::Color::White());
            auto& fit = labelObject.AddComponent<game::TextAutoSize>();
            fit._text = &label;
            // The fit targets the row, the label's parent, so a new text resizes the panel around
            // it.
            fit._targetRect = row.GetRectTransform();
            fit._offset = {0, 16};
            labels.push_back(&fit);
            rects.push_back(row.GetRectTransform());
            rects.push_back(labelObject.GetRectTransform());
        }
    }
};

// New texts in every row, each panel refitted and the column arranged, then every rectangle read in screen
// pixels; against reading the same rectangles after only moving the column.
void BM_UiFullScreenLayout(benchmark::State& state) {
    FullScreen screen;
    const std::string texts[2] = {"Damage <sprite name=Soft> 1.25K", "Critical chance 12%"};
    int flip = 0;
    float area = 0.0f;
    for (auto _ : state) {
        // Flips between 1 and 0, so row 0 gets the second text, then the first, and its neighbour
        // the reverse; no row is given the same text twice running.
        flip ^= 1;
        for (std::size_t i = 0; i < screen.labels.size(); ++i)
            screen.labels[i]->SetText(texts[(i + static_cast<std::size_t>(flip)) % 2]);
        // Called directly instead of through a frame, which keeps the rest of the engine's work
        // out of the timing.
        screen.ui.engine.Ui().LayoutPass();
        for (engine::RectTransform* rect : screen.rects)
            area += rect->WorldRect().width;
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_UiFullScreenLayout)->Unit(benchmark::kMicrosecond);

void BM_UiFullScreenLayout_Baseline(benchmark::State& state) {
    FullScreen screen;
    float area = 0.0f;
    float x = 0.0f;
    for (auto _ : state) {
        // Alternates between 1 and 0, so the column really moves on each pass.
        x = x > 0.5f ? 0.0f : x + 1.0f;
        // The column is an ancestor of all 60 rectangles, so this one change shifts every one of
        // them on screen.
        screen.list->GetRectTransform()->SetAnchoredPosition({x, 0});
        for (engine::RectTransform* rect : screen.rects)
            area += rect->WorldRect().width;
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_UiFullScreenLayout_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace ui_bench
