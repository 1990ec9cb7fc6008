/*
 * Checks that touches and the mouse become one stream of pointer events in the game's logical
 * coordinates. Each case plays its steps, given in page coordinates, into a fresh TouchPointer
 * that appends to one event list, and Describe turns the list into a short text for comparison.
 * The pointer gets its layout before the first step, since the layout says where the screen lies
 * in the page and where the bars are.
 */
#include "backends/web/TouchPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace touch_pointer_test {

using engine::InputEvent;
using web::TouchPointer;

// Coordinates are cut to whole numbers, so the expected texts carry no fractions. A release is
// written without its position, and an empty list gives an empty text.
std::string Describe(const std::vector<InputEvent>& events) {
    std::string text;
    for (const InputEvent& e : events) {
        if (!text.empty()) text += " ";
        if (e.type == InputEvent::Type::PointerDown) {
            text += "down(" + std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y)) + ")";
        } else if (e.type == InputEvent::Type::PointerMove) {
            text += "move(" + std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y)) + ")";
        } else if (e.type == InputEvent::Type::PointerUp) {
            text += "up";
        }
    }
    return text;
}

// A 270x600 page at ratio 2: the screen runs from y = 60 to 540 CSS pixels, and a CSS pixel is four
// logical ones.
TouchPointer Pointer() {
    TouchPointer pointer;
    // The full width gives 1080 / 270 = 4 logical pixels per CSS pixel. The height then needs 1920
    // / 4 = 480 of the 600, which leaves a bar of 60 above and below.
    pointer.SetLayout(web::CanvasLayout::Compute(270.0f, 600.0f, 2.0f, {}, 1080.0f, 1920.0f));
    return pointer;
}

TEST(TouchPointer, TheFirstFingerIsThePointerUntilItLifts) {
    const TouchPointer::Source first{false, 7};
    const TouchPointer::Source second{false, 9};
    const TouchPointer::Source mouse{true, 0};
    struct Step {
        enum { DOWN, MOVE, UP, CANCEL } what;
        TouchPointer::Source source;
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string events;
    };
    // Page y runs down and logical y runs up. A touch at y = 300 is 240 below the screen's top,
    // 240 * 4 = 960, and 1919 - 960 gives the 959 in the texts.
    const std::vector<Case> cases = {
        {"a tap", {{Step::DOWN, first, 100, 300}, {Step::UP, first, 100, 300}}, "down(400,959) up"},
        {"a drag",
         {{Step::DOWN, first, 100, 300}, {Step::MOVE, first, 110, 300}, {Step::UP, first, 110, 300}},
         "down(400,959) move(440,959) up"},
        {"a second finger is ignored while the first is down",
         {{Step::DOWN, first, 100, 300},
          {Step::DOWN, second, 200, 300},
          {Step::MOVE, second, 210, 300},
          {Step::UP, second, 210, 300},
          {Step::MOVE, first, 100, 310}},
         "down(400,959) move(400,919)"},
        {"the first finger's lift frees the pointer for the next",
         {{Step::DOWN, first, 100, 300}, {Step::UP, first, 100, 300}, {Step::DOWN, second, 50, 100}},
         "down(400,959) up down(200,1759)"},
        {"the mouse moving without its button is no finger", {{Step::MOVE, mouse, 100, 300}}, ""},
        {"the mouse pressed is the finger",
         {{Step::DOWN, mouse, 100, 300}, {Step::MOVE, mouse, 100, 200}, {Step::UP, mouse, 100, 200}},
         "down(400,959) move(400,1359) up"},
        {"a press on a bar is dropped with its moves and release",
         {{Step::DOWN, first, 100, 20}, {Step::MOVE, first, 100, 300}, {Step::UP, first, 100, 300}},
         ""},
        {"a finger dragged over a bar stays on the screen's edge",
         {{Step::DOWN, first, 100, 300}, {Step::MOVE, first, 100, 590}},
         "down(400,959) move(400,0)"},
        {"a cancel lifts the finger where it was",
         {{Step::DOWN, first, 100, 300}, {Step::CANCEL, first, 0, 0}},
         "down(400,959) up"},
    };
    for (const Case& c : cases) {
        TouchPointer pointer = Pointer();
        std::vector<InputEvent> out;
        for (const Step& s : c.steps) {
            if (s.what == Step::DOWN) pointer.Down(s.source, s.x, s.y, out);
            if (s.what == Step::MOVE) pointer.Move(s.source, s.x, s.y, out);
            if (s.what == Step::UP) pointer.Up(s.source, s.x, s.y, out);
            // A cancel names no finger and no place, so the source and the zeros in its step are
            // not read.
            if (s.what == Step::CANCEL) pointer.Cancel(out);
        }
        EXPECT_EQ(Describe(out), c.events) << c.name;
    }
}

}  // namespace touch_pointer_test
