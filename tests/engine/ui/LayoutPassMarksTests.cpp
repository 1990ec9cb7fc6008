/*
 * Runs two layout passes over a small scene for each case in a table and compares which
 * controllers ran, and in what order. A case prepares a fresh Screen, runs one pass, changes the
 * scene and runs another, so what the first pass found must not go stale for the second. The
 * probes write to one shared journal, which Pass turns into a string after each frame. Hooks let a
 * probe change the scene while the pass is walking it, which covers controllers that appear or
 * vanish halfway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UiTestKit.h"

namespace layout_pass_marks_test {

using engine::GameObject;

// Notes its layout in the journal, then runs its hook (which may change the scene in the middle of the pass).
class Probe final : public engine::ComponentOf<Probe>, public engine::ILayoutController {
public:
    // The journal is borrowed: Screen owns it and hands the same one to each probe, so its entries
    // keep the order in which the layouts ran.
    explicit Probe(std::vector<std::string>* journal) : ILayoutController(this), _journal(journal) {}

    std::function<void()> hook;

    void UpdateLayout() override {
        // The entry goes in before the hook runs, so whatever the hook destroys or adds can only
        // affect what follows it in the record.
        _journal->push_back(GameObject().Name() + ".Layout");
        if (hook) hook();
    }

private:
    std::vector<std::string>* _journal;
};

/// A canvas holding a list of two rows (each with a probe) and a plain panel, and, apart from it, a root
/// of the street with a zombie under it, as the layout pass meets them in a running game.
struct Screen {
    // Members are initialised in this order and the later ones need the earlier: the scene comes
    // from the engine, Box uses the scene, and the rows need the list as their parent.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    std::vector<std::string> journal;
    GameObject& canvas = ui_kit::MakeCanvas(scene);
    GameObject& list = Box(canvas, "List");
    GameObject& rowA = Box(list, "RowA");
    GameObject& rowB = Box(list, "RowB");
    GameObject& panel = Box(canvas, "Panel");
    // No canvas stands above this root, so a probe put here or on the zombie stays out of the
    // record until it gets a canvas or moves under one.
    GameObject& street = scene.CreateGameObject("Street");
    GameObject& zombie = scene.CreateGameObject("Zombie", &street.Transform());

    Screen() {
        rowA.AddComponent<Probe>(&journal);
        rowB.AddComponent<Probe>(&journal);
    }
    GameObject& Box(GameObject& parent, const std::string& name) {
        return ui_kit::MakeBox(scene, parent, name, {0, 0, 10, 10}, false);
    }
    Probe& ProbeOf(GameObject& object) { return *object.GetComponent<Probe>(); }
    // Take has to leave the journal empty, because the second expected string lists the second
    // pass alone.
    std::string Pass() {
        ui_kit::Frame(engine);
        return ui_kit::Take(journal);
    }
};

// An empty expected string means that no controller may run in that pass, as with the canvas
// disabled.
struct PassCase {
    const char* name;
    std::function<void(Screen&)> setup;  // before the first pass
    std::string first;
    std::function<void(Screen&)> change;  // between the passes
    std::string second;
};

void Nothing(Screen&) {}

const std::string ROWS = "RowA.Layout RowB.Layout";

TEST(LayoutPassMarks, FindsTheControllersTheWholeSceneSearchFound) {
    // In the copy case only the top object is renamed; the copied rows keep their names, so ROWS
    // is expected twice.
    const std::vector<PassCase> cases = {
        {"a controller added to a panel that had none", Nothing, ROWS,
         [](Screen& s) { s.panel.AddComponent<Probe>(&s.journal); }, ROWS + " Panel.Layout"},
        {"a canvas enabled late", [](Screen& s) { s.canvas.GetComponent<engine::Canvas>()->SetEnabled(false); }, "",
         [](Screen& s) { s.canvas.GetComponent<engine::Canvas>()->SetEnabled(true); }, ROWS},
        {"a canvas added late to a root that holds controllers",
         [](Screen& s) { s.street.AddComponent<Probe>(&s.journal); }, ROWS,
         [](Screen& s) { s.street.AddComponent<engine::Canvas>(); }, ROWS + " Street.Layout"},
        {"a canvas added late deep in the street", [](Screen& s) { s.zombie.AddComponent<Probe>(&s.journal); }, ROWS,
         [](Screen& s) { s.zombie.AddComponent<engine::Canvas>(); }, ROWS + " Zombie.Layout"},
        {"a row switched off, then on again", [](Screen& s) { s.rowA.SetActive(false); }, "RowB.Layout",
         [](Screen& s) { s.rowA.SetActive(true); }, ROWS},
        {"a disabled controller enabled", [](Screen& s) { s.ProbeOf(s.rowB).SetEnabled(false); }, "RowA.Layout",
         [](Screen& s) { s.ProbeOf(s.rowB).SetEnabled(true); }, ROWS},
        {"a controller moved in from the street", [](Screen& s) { s.zombie.AddComponent<Probe>(&s.journal); }, ROWS,
         [](Screen& s) { s.zombie.Transform().SetParent(&s.panel.Transform()); }, ROWS + " Zombie.Layout"},
        {"a world panel with its canvas moved under a zombie",
         [](Screen& s) {
             GameObject& bar = s.scene.CreateGameObject("Bar", nullptr, true);
             bar.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
             bar.AddComponent<Probe>(&s.journal);
         },
         ROWS + " Bar.Layout", [](Screen& s) { s.scene.FindRoot("Bar")->Transform().SetParent(&s.zombie.Transform()); },
         ROWS + " Bar.Layout"},
        {"a copy of the list", Nothing, ROWS,
         [](Screen& s) { s.scene.Instantiate(s.list, &s.panel.Transform(), true, "Copy"); }, ROWS + " " + ROWS},
        {"the list moved out of the canvas", Nothing, ROWS,
         [](Screen& s) { s.list.Transform().SetParent(&s.street.Transform()); }, ""},
        {"a controller that destroys the next row",
         [](Screen& s) {
             // The hook runs again in the second pass, when the row is already gone, so it holds a
             // Ref and tests it instead of keeping a plain reference.
             const engine::Ref<GameObject> next(&s.rowB);
             s.ProbeOf(s.rowA).hook = [&s, next] {
                 if (GameObject* row = next.Get()) s.scene.DestroyImmediate(*row);
             };
         },
         "RowA.Layout", Nothing, "RowA.Layout"},
        {"a controller that puts a controller on a new child of the plain panel",
         [](Screen& s) {
             // The flag lives inside the stored closure and survives from pass to pass; without it
             // the second pass would add another child and another entry.
             s.ProbeOf(s.rowA).hook = [&s, done = false]() mutable {
                 if (done) return;
                 done = true;
                 s.Box(s.panel, "Added").AddComponent<Probe>(&s.journal);
             };
         },
         ROWS + " Added.Layout", Nothing, ROWS + " Added.Layout"},
        {"a controller that switches the panel's hidden controller on",
         [](Screen& s) {
             GameObject& hidden = s.Box(s.panel, "Hidden");
             hidden.AddComponent<Probe>(&s.journal);
             hidden.SetActive(false);
             // The hook sits on the last row, so the hidden probe wakes after both rows have run
             // and is still expected in that same pass.
             s.ProbeOf(s.rowB).hook = [&hidden] { hidden.SetActive(true); };
         },
         ROWS + " Hidden.Layout", Nothing, ROWS + " Hidden.Layout"},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        c.setup(screen);
        EXPECT_EQ(screen.Pass(), c.first);
        c.change(screen);
        EXPECT_EQ(screen.Pass(), c.second);
    }
}

}  // namespace layout_pass_marks_test
