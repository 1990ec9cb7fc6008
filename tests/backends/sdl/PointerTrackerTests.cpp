/*
 * Checks how window pixels and mouse button calls turn into engine pointer events on a 1080×1920
 * screen. Both tests are tables run through one tracker. In the second the tracker keeps its held
 * state from row to row, so the order of the steps is part of the test. Expected and real events
 * pass through the same text function, which makes each check a plain string comparison.
 */
#include "backends/sdl/PointerTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pointer_tracker_test {

using engine::InputEvent;
using engine::Vector2;

// No events give an empty string, which is how the steps below say that nothing was sent. An up
// carries no position in the text, and an event of another kind shows as "other" instead of
// vanishing.
std::string Describe(const std::vector<InputEvent>& events) {
    std::string text;
    for (const InputEvent& e : events) {
        if (!text.empty()) text += " ";
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                text += "down(" + std::to_string(e.position.x) + "," + std::to_string(e.position.y) + ")";
                break;
            case InputEvent::Type::PointerMove:
                text += "move(" + std::to_string(e.position.x) + "," + std::to_string(e.position.y) + ")";
                break;
            case InputEvent::Type::PointerUp:
                text += "up";
                break;
            default:
                text += "other";
                break;
        }
    }
    return text;
}

std::string Down(float x, float y) {
    return Describe({InputEvent::PointerDown({x, y})});
}
std::string Move(float x, float y) {
    return Describe({InputEvent::PointerMove({x, y})});
}

TEST(PointerTracker, LogicalPixelsBecomeTheirCentreWithTheOriginAtTheBottomLeft) {
    struct Case {
        int x, y;
        bool onScreen;
        Vector2 position;
    };
    // x gains half a pixel and y is flipped: row 960 gives 1920 - 960 - 0.5 = 959.5. Halves are
    // exact in a float at this size, so the positions can be compared for equality.
    const std::vector<Case> cases = {
        {0, 0, true, {0.5f, 1919.5f}},        // the top-left pixel
        {1079, 1919, true, {1079.5f, 0.5f}},  // the bottom-right pixel
        {540, 960, true, {540.5f, 959.5f}},
        {-1, 500, false, {}},  // the bar left of the screen
        {1080, 500, false, {}},
        {500, -2, false, {}},
        {500, 1920, false, {}},
    };
    sdl::PointerTracker tracker(1080, 1920);
    for (const Case& c : cases) {
        const std::optional<Vector2> position = tracker.ToScreen(c.x, c.y);
        ASSERT_EQ(position.has_value(), c.onScreen) << c.x << "," << c.y;
        if (position) {
            EXPECT_EQ(*position, c.position) << c.x << "," << c.y;
        }
    }
}

TEST(PointerTracker, TheMouseIsAFingerThatExistsOnlyWhileTheLeftButtonIsHeld) {
    enum class Act { Down, Motion, Up, Cancel };
    struct Step {
        const char* what;
        Act act;
        int x, y;
        std::string events;
        bool held;
    };
    // A held pointer outside the screen is clamped to the nearest pixel centre, so (-250, 2000)
    // becomes (0.5, 0.5). That differs from the last position sent, so the release sends a move
    // before its up; a release at an unchanged position sends the up alone.
    const std::vector<Step> steps = {
        {"hovering is no pointer", Act::Motion, 100, 100, "", false},
        {"a release with nothing held", Act::Up, 100, 100, "", false},
        {"the press", Act::Down, 100, 1900, Down(100.5f, 19.5f), true},
        {"a second press while held", Act::Down, 300, 300, "", true},
        {"a drag", Act::Motion, 110, 1890, Move(110.5f, 29.5f), true},
        {"no movement, no event", Act::Motion, 110, 1890, "", true},
        {"dragged over the left bar: kept on the edge", Act::Motion, -300, 1890, Move(0.5f, 29.5f), true},
        {"released over the bar", Act::Up, -250, 2000, Move(0.5f, 0.5f) + " up", false},
        {"hovering again", Act::Motion, 500, 500, "", false},
        {"a press on the top bar is dropped", Act::Down, 500, -40, "", false},
        {"its drag onto the screen is dropped", Act::Motion, 500, 40, "", false},
        {"and so is its release", Act::Up, 500, 40, "", false},
        {"a new press", Act::Down, 1079, 0, Down(1079.5f, 1919.5f), true},
        {"released where it was pressed", Act::Up, 1079, 0, "up", false},
        {"pressed again", Act::Down, 10, 10, Down(10.5f, 1909.5f), true},
        {"the window lost the pointer", Act::Cancel, 0, 0, "up", false},
        {"a cancel with nothing held", Act::Cancel, 0, 0, "", false},
    };
    sdl::PointerTracker tracker(1080, 1920);
    for (const Step& step : steps) {
        // A fresh list for each step, so the text holds this step's events only.
        std::vector<InputEvent> out;
        switch (step.act) {
            case Act::Down:
                tracker.ButtonDown(step.x, step.y, out);
                break;
            case Act::Motion:
                tracker.Motion(step.x, step.y, out);
                break;
            case Act::Up:
                tracker.ButtonUp(step.x, step.y, out);
                break;
            case Act::Cancel:
                tracker.Cancel(out);
                break;
        }
        EXPECT_EQ(Describe(out), step.events) << step.what;
        EXPECT_EQ(tracker.Held(), step.held) << step.what;
    }
}

}  // namespace pointer_tracker_test
