/*
 * Runs whole engine frames over small canvases to pin down the order of input, updates and layout,
 * then asks the interface system directly for its default font and its screen rectangles. The
 * probes on the boxes append "Object.Event" lines to one journal that the test owns. ui_kit::Take
 * joins those lines into a string and empties the journal, so an expectation covers only what was
 * noted since the last Take or clear.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UiTestKit.h"

namespace ui_system_test {

// Notes its layout passes and its updates in a shared journal.
class LayoutProbe final : public engine::ComponentOf<LayoutProbe>, public engine::ILayoutController {
public:
    // Layout passes are noted whatever the flag says; update lines come only on request, so a test
    // of layout order gets a journal of layout lines alone.
    explicit LayoutProbe(std::vector<std::string>* journal, bool wantsUpdates = false)
        : ILayoutController(this), _journal(journal) {
        WantUpdate(wantsUpdates);
        WantLateUpdate(wantsUpdates);
    }
    void UpdateLayout() override { _journal->push_back(GameObject().Name() + ".Layout"); }

protected:
    void Update(float) override { _journal->push_back(GameObject().Name() + ".Update"); }
    void LateUpdate() override { _journal->push_back(GameObject().Name() + ".LateUpdate"); }

private:
    std::vector<std::string>* _journal;
};

TEST(UiSystem, TheFrameDeliversThePressBeforeTheUpdatesAndLaysOutAfterTheLateUpdates) {
    engine::Engine engine;
    std::vector<std::string> journal;
    engine::GameObject& canvas = ui_kit::MakeCanvas(engine.GetScene());
    engine::GameObject& button = ui_kit::MakeBox(engine.GetScene(), canvas, "Button", {0, 0, 100, 100});
    button.AddComponent<ui_kit::PointerProbe>(&journal);
    button.AddComponent<LayoutProbe>(&journal, true);
    ui_kit::Frame(engine);  // starts the probe
    // Drops the lines of the starting frame, so that the check below is about one frame only.
    journal.clear();

    // The point lies inside the 100 by 100 box and the pointer was not over it before, so this
    // single event gives two lines, Enter and then Down.
    ui_kit::Frame(engine, {engine::InputEvent::PointerDown({50, 50})});
    EXPECT_EQ(ui_kit::Take(journal), "Button.Enter Button.Down Button.Update Button.LateUpdate Button.Layout");
}

TEST(UiSystem, LaysOutChildrenBeforeParentsAndOnlyUnderActiveCanvases) {
    engine::Engine engine;
    std::vector<std::string> journal;
    engine::GameObject& canvas = ui_kit::MakeCanvas(engine.GetScene());
    engine::GameObject& list = ui_kit::MakeBox(engine.GetScene(), canvas, "List", {0, 0, 10, 10}, false);
    engine::GameObject& row = ui_kit::MakeBox(engine.GetScene(), list, "Row", {0, 0, 10, 10}, false);
    engine::GameObject& label = ui_kit::MakeBox(engine.GetScene(), row, "Label", {0, 0, 10, 10}, false);
    engine::GameObject& hidden = ui_kit::MakeBox(engine.GetScene(), list, "Hidden", {0, 0, 10, 10}, false);
    // The probes are added parent first, the reverse of the expected Label, Row, List, so that
    // order cannot come from the order of adding.
    for (engine::GameObject* object : {&list, &row, &label, &hidden})
        object->AddComponent<LayoutProbe>(&journal);
    hidden.SetActive(false);
    // A root with no canvas above it: its probe is active and still must not appear in the
    // journal.
    engine::GameObject& loose = engine.GetScene().CreateGameObject("NoCanvas", nullptr, true);
    loose.AddComponent<LayoutProbe>(&journal);

    ui_kit::Frame(engine);
    EXPECT_EQ(ui_kit::Take(journal), "Label.Layout Row.Layout List.Layout");
    canvas.SetActive(false);
    ui_kit::Frame(engine);
    EXPECT_EQ(ui_kit::Take(journal), "");
}

TEST(UiSystem, ReadsTheDefaultFontOnceAndFallsBackToFixedMetricsWithOneError) {
    {
        engine::Engine engine;
        engine.Assets().SetAssetsRoot("assets");
        const auto& font = engine.Ui().DefaultFont();
        ASSERT_NE(font, nullptr);
        EXPECT_FALSE(font->IsFixed());
        // Comparing addresses shows that the second call hands out the same font object and not an
        // equal copy.
        EXPECT_EQ(engine.Ui().DefaultFont().get(), font.get());
    }
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    engine::Engine engine;
    engine.Assets().SetAssetsRoot("no-such-assets");
    EXPECT_TRUE(engine.Ui().DefaultFont()->IsFixed());
    EXPECT_TRUE(engine.Ui().DefaultFont()->IsFixed());
    // Both calls above fell back to fixed metrics, yet only one error may be logged. This is an
    // ASSERT because the next line indexes the first entry.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Entries()[0].text.find("fonts/DejaVuSans.ttf"), std::string::npos) << log.Entries()[0].text;
}

TEST(UiSystem, AResizedScreenIsWhatRootRectanglesLayOutIn) {
    engine::Engine engine;
    engine::GameObject& canvas = ui_kit::MakeCanvas(engine.GetScene());
    EXPECT_EQ(canvas.GetRectTransform()->WorldRect(), (engine::Rect{0, 0, 1080, 1920}));
    // Set before the resize, so that the last check shows the resize replacing this inset area
    // with the whole new screen.
    engine.Ui().SetSafeArea({0, 80, 1080, 1760});
    engine.Ui().SetScreenSize(1080, 2244);
    EXPECT_EQ(canvas.GetRectTransform()->WorldRect(), (engine::Rect{0, 0, 1080, 2244}));
    EXPECT_EQ(engine.Ui().GetScreen().SafeArea(), (engine::Rect{0, 0, 1080, 2244}));
}

}  // namespace ui_system_test
