/*
 * Sends pointer events through a small scene and compares, as text, which objects a ray hits and
 * which handlers hear about each event. Board builds the scene, its probes write what they receive
 * to a shared journal, and the journal is taken after each frame. One test asks for ray hits
 * directly; the others run frames in which the dispatcher handles presses, drags and releases. The
 * rows set up their own board, so changes made by one do not reach the next.
 */
#include "engine/ui/PointerDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTestKit.h"

namespace pointer_test {

using engine::InputEvent;
using engine::Vector2;
using ui_kit::PointerProbe;

// Back covers the screen; Panel holds Button, which holds a Label drawn over it; Other stands apart.
struct Board {
    engine::Engine engine;
    std::vector<std::string> journal;
    // These point to objects that live in the engine's scene; Board does not free them. One
    // destroyed through the scene leaves its pointer here dangling.
    engine::GameObject* canvas;
    engine::GameObject* back;
    engine::GameObject* panel;
    engine::GameObject* button;
    engine::GameObject* label;
    engine::GameObject* other;
    engine::Button* engineButton;
    int clicks = 0;

    Board() {
        engine::Scene& scene = engine.GetScene();
        canvas = &ui_kit::MakeCanvas(scene);
        back = &ui_kit::MakeBox(scene, *canvas, "Back", {0, 0, 1080, 1920});
        panel = &ui_kit::MakeBox(scene, *canvas, "Panel", {100, 100, 500, 500});
        // Positions are relative to the parent: the panel starts at (100, 100), so the button
        // covers 150 to 350 across and 150 to 250 up, and the label starts at (160, 160). The
        // point (170, 170) used below therefore lies in label, button, panel and back at once.
        button = &ui_kit::MakeBox(scene, *panel, "Button", {50, 50, 200, 100});
        label = &ui_kit::MakeBox(scene, *button, "Label", {10, 10, 50, 50});
        other = &ui_kit::MakeBox(scene, *canvas, "Other", {700, 100, 200, 200});
        // The label gets no probe, so it catches rays without handling events, and a press on it
        // has to find its way up to the button.
        for (engine::GameObject* object : {back, panel, button, other})
            object->AddComponent<PointerProbe>(&journal);
        engineButton = &button->AddComponent<engine::Button>();
        // Counts real clicks, apart from the Button.Click that the probe writes to the journal: a
        // button that is not interactable still gets the event but does not raise this. The
        // captured pointer ties the board to its address.
        engineButton->OnClick.Subscribe([this] { ++clicks; });
    }

    // Joins the names in the order the hits are returned, front to back.
    std::string HitsAt(Vector2 point) {
        std::string names;
        for (const engine::RaycastResult& hit : engine.Ui().RaycastAll(point))
            names += (names.empty() ? "" : " ") + hit.gameObject->Name();
        return names;
    }
    std::string Frame(std::vector<InputEvent> events) {
        // Taking the journal after the frame also empties it, so the text returned covers this
        // frame only.
        ui_kit::Frame(engine, std::move(events));
        return ui_kit::Take(journal);
    }
};

TEST(PointerDispatcher, RaysHitTheTopMostGraphicsFirstThroughWhatLetsThemPass) {
    struct Row {
        const char* what;
        void (*setup)(Board&);
        Vector2 point;
        const char* hits;
    };
    const Row rows[] = {
        {"the label lies over its button", [](Board&) {}, {170, 170}, "Label Button Panel Back"},
        {"beside the button", [](Board&) {}, {120, 120}, "Panel Back"},
        {"apart", [](Board&) {}, {800, 200}, "Other Back"},
        {"nothing but the back", [](Board&) {}, {50, 50}, "Back"},
        {"a label that catches no rays",
         [](Board& b) { b.label->GetComponent<engine::Image>()->SetRaycastTarget(false); },
         {170, 170},
         "Button Panel Back"},
        {"a disabled image", [](Board& b) { b.back->GetComponent<engine::Image>()->SetEnabled(false); }, {50, 50}, ""},
        {"an inactive panel takes its children along", [](Board& b) { b.panel->SetActive(false); }, {170, 170}, "Back"},
        {"a group that lets rays through hides its subtree",
         [](Board& b) { b.panel->AddComponent<engine::InputGroup>().SetBlocksRaycasts(false); },
         {170, 170},
         "Back"},
        {"a disabled group does nothing",
         [](Board& b) {
             // Switched off after being told to let rays through, so the setting is present but
             // must have no effect.
             auto& group = b.panel->AddComponent<engine::InputGroup>();
             group.SetBlocksRaycasts(false);
             group.SetEnabled(false);
         },
         {170, 170},
         "Label Button Panel Back"},
        {"a group that ignores its parents starts afresh",
         [](Board& b) {
             b.panel->AddComponent<engine::InputGroup>().SetBlocksRaycasts(false);
             // Cuts the button's subtree off from the panel's group: label and button are hit
             // again, while the panel itself still lets the ray through.
             b.button->AddComponent<engine::InputGroup>().SetIgnoreParentGroups(true);
         },
         {170, 170},
         "Label Button Back"},
        {"a canvas sorted higher is hit first although it came first",
         [](Board& b) {
             engine::GameObject& top = ui_kit::MakeCanvas(b.engine.GetScene(), "Top", 5);
             ui_kit::MakeBox(b.engine.GetScene(), top, "Popup", {0, 0, 300, 300});
             // Puts the new canvas first among its siblings, where order alone would draw it
             // underneath. Its sort order of 5 has to outweigh that.
             top.Transform().SetAsFirstSibling();
         },
         {170, 170},
         "Popup Label Button Panel Back"},
        {"an inactive canvas is not hit", [](Board& b) { b.canvas->SetActive(false); }, {170, 170}, ""},
        {"a child spilling out of its panel is hit there without a mask",
         [](Board& b) {
             // Covers 550 to 750 on both axes, while the panel ends at 600. At (700, 700) the ray
             // meets only the part outside the panel.
             ui_kit::MakeBox(b.engine.GetScene(), *b.panel, "Spill", {450, 450, 200, 200});
         },
         {700, 700},
         "Spill Back"},
        {"a mask keeps the spilled part from taking presses",
         [](Board& b) {
             ui_kit::MakeBox(b.engine.GetScene(), *b.panel, "Spill", {450, 450, 200, 200});
             // Limits the panel's children to its own rectangle of 100 to 600, so the spilled part
             // at (700, 700) no longer counts and the back is hit.
             b.panel->AddComponent<engine::RectMask>();
         },
         {700, 700},
         "Back"},
        {"inside the mask the spilled child is hit as before",
         [](Board& b) {
             ui_kit::MakeBox(b.engine.GetScene(), *b.panel, "Spill", {450, 450, 200, 200});
             b.panel->AddComponent<engine::RectMask>();
         },
         {580, 580},
         "Spill Panel Back"},
        {"a disabled mask clips nothing",
         [](Board& b) {
             ui_kit::MakeBox(b.engine.GetScene(), *b.panel, "Spill", {450, 450, 200, 200});
             b.panel->AddComponent<engine::RectMask>().SetEnabled(false);
         },
         {700, 700},
         "Spill Back"},
    };
    for (const Row& row : rows) {
        Board board;
        row.setup(board);
        // The ray is cast right after the setup with no frame run between, so the changes must
        // count at once.
        EXPECT_EQ(board.HitsAt(row.point), row.hits) << row.what;
    }
}

TEST(PointerDispatcher, DeliversEachEventToTheNearestHandlerAndClicksOnlyAWholePress) {
    struct Row {
        const char* what;
        void (*setup)(Board&);
        std::vector<std::vector<InputEvent>> frames;
        std::vector<const char*> journal;  // per frame
        int clicks;
        // Index of the frame before which Other is destroyed; -1 equals no index and so leaves it
        // alone.
        int destroyOtherBeforeFrame = -1;
    };
    const Vector2 onLabel{170, 170};
    const Vector2 onPanel{120, 120};
    const Vector2 onOther{800, 200};
    // Enter runs from the handler under the pointer up through its parents, so Back, a sibling of
    // the panel, hears nothing although the ray would hit it too. Releasing also takes the pointer
    // away, hence the Exit events after each release. A drag reports movement since the previous
    // frame: at 125 it is 5 pixels from the press and silent, at 131 it is 11 and begins,
    // reporting 131 - 125 = 6. Dragging onto Other keeps Up and EndDrag with the pressed button
    // and yields no click.
    const Row rows[] = {
        {"a tap on the label goes to the button under it",
         [](Board&) {},
         {{InputEvent::PointerDown(onLabel)}, {InputEvent::PointerUp()}},
         {"Button.Enter Panel.Enter Button.Down", "Button.Up Button.Click Button.Exit Panel.Exit"},
         1},
        {"press and release in one frame",
         [](Board&) {},
         {{InputEvent::PointerDown(onLabel), InputEvent::PointerUp()}},
         {"Button.Enter Panel.Enter Button.Down Button.Up Button.Click Button.Exit Panel.Exit"},
         1},
        {"press on the button, release on another element: no click",
         [](Board&) {},
         {{InputEvent::PointerDown(onLabel)}, {InputEvent::PointerMove(onOther)}, {InputEvent::PointerUp()}},
         {"Button.Enter Panel.Enter Button.Down",
          "Button.Exit Panel.Exit Other.Enter Button.BeginDrag Button.Drag(630,30)",
          "Button.Up Button.EndDrag Other.Exit"},
         0},
        {"a button that is not interactable still gets its events but does not click",
         [](Board& b) { b.engineButton->SetInteractable(false); },
         {{InputEvent::PointerDown(onLabel)}, {InputEvent::PointerUp()}},
         {"Button.Enter Panel.Enter Button.Down", "Button.Up Button.Click Button.Exit Panel.Exit"},
         0},
        {"a button inside a group that is not interactable does not click",
         [](Board& b) { b.panel->AddComponent<engine::InputGroup>().SetInteractable(false); },
         {{InputEvent::PointerDown(onLabel), InputEvent::PointerUp()}},
         {"Button.Enter Panel.Enter Button.Down Button.Up Button.Click Button.Exit Panel.Exit"},
         0},
        {"a drag starts ten pixels from the press and reports each frame's movement",
         [](Board&) {},
         {{InputEvent::PointerDown(onPanel)},
          {InputEvent::PointerMove({125, 120})},
          {InputEvent::PointerMove({131, 120})},
          {InputEvent::PointerMove({135, 120})},
          {InputEvent::PointerUp()}},
         {"Panel.Enter Panel.Down", "", "Panel.BeginDrag Panel.Drag(6,0)", "Panel.Drag(4,0)",
          "Panel.Up Panel.Click Panel.EndDrag Panel.Exit"},
         0},
        {"an element destroyed while pressed gets nothing more",
         [](Board&) {},
         {{InputEvent::PointerDown(onOther)}, {}, {InputEvent::PointerUp()}},
         {"Other.Enter Other.Down", "", ""},
         0,
         1},
    };
    for (const Row& row : rows) {
        Board board;
        row.setup(board);
        // The loop reads both lists by one index, so a row with unequal lengths has to stop here.
        ASSERT_EQ(row.frames.size(), row.journal.size()) << row.what;
        for (std::size_t i = 0; i < row.frames.size(); ++i) {
            if (static_cast<int>(i) == row.destroyOtherBeforeFrame)
                board.engine.GetScene().DestroyImmediate(*board.other);
            EXPECT_EQ(board.Frame(row.frames[i]), row.journal[i]) << row.what << ", frame " << i + 1;
        }
        EXPECT_EQ(board.clicks, row.clicks) << row.what;
        // Each row ends with a release, and the dispatcher must be idle afterwards, even when the
        // pressed object was destroyed in between.
        EXPECT_FALSE(board.engine.Ui().Pointer().IsPressed()) << row.what;
    }
}

TEST(PointerDispatcher, ADragTakenByTheListEndsThePressOfItsRow) {
    engine::Engine engine;
    std::vector<std::string> journal;
    engine::GameObject& canvas = ui_kit::MakeCanvas(engine.GetScene());
    engine::GameObject& list = ui_kit::MakeBox(engine.GetScene(), canvas, "List", {0, 0, 600, 600});
    list.AddComponent<PointerProbe>(&journal);
    engine::GameObject& row = ui_kit::MakeBox(engine.GetScene(), list, "Row", {0, 0, 600, 100});
    // The row records its press and release but no drag, so a drag starting on it has to go to the
    // list, its parent.
    row.AddComponent<ui_kit::PressProbe>(&journal);

    ui_kit::Frame(engine, {InputEvent::PointerDown({100, 50})});
    EXPECT_EQ(ui_kit::Take(journal), "List.Enter Row.Down");
    // Moves 20 pixels, past the ten at which a drag begins. The list takes the drag, and the row
    // is sent its Up at that moment, before the first movement is reported, instead of staying
    // pressed while the list moves.
    ui_kit::Frame(engine, {InputEvent::PointerMove({100, 70})});
    EXPECT_EQ(ui_kit::Take(journal), "List.BeginDrag Row.Up List.Drag(0,20)");
    ui_kit::Frame(engine, {InputEvent::PointerUp()});
    // The row has already had its Up, so the release brings it neither a second one nor a click;
    // only the list's drag and hover end.
    EXPECT_EQ(ui_kit::Take(journal), "List.EndDrag List.Exit");
}

}  // namespace pointer_test
