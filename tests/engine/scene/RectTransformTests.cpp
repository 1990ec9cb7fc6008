/*
 * Tests the layout arithmetic of RectTransform: how anchors, pivot, anchored position and size
 * give a rectangle, and how the setters solve for those values in reverse. Screen supplies a panel
 * with one child in a fresh scene, and Apply writes a whole layout to a rectangle. The LAYOUTS
 * table serves several tests, which refer to its rows by index, so a new row belongs at the end.
 * Further tests change a parent or the canvas after the child's rectangle has been read, and lay
 * out rectangles that have no rectangular parent.
 */
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/MathExpect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace rect_transform_tests {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;
using math_expect::Near;

struct Layout {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
};

// Writes all five values, so nothing of an earlier layout is left in the rectangle.
void Apply(RectTransform& rect, const Layout& layout) {
    rect.SetAnchorMin(layout.anchorMin);
    rect.SetAnchorMax(layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetAnchoredPosition(layout.anchoredPosition);
    rect.SetSizeDelta(layout.sizeDelta);
}

// A 400 x 200 panel whose centre is at (640, 1010) on the 1080 x 1920 screen.
struct Screen {
    // The scene comes first because both references point into it, and the panel before the child
    // that names it as parent.
    Scene scene;
    RectTransform& panel = *scene.CreateGameObject("Panel", nullptr, true).GetRectTransform();
    RectTransform& child = *scene.CreateGameObject("Child", &panel, true).GetRectTransform();

    // The anchors sit at the screen's centre (540, 960); adding (100, 50) gives the panel's centre
    // (640, 1010). Half of 400 × 200 back from there is its lower-left corner, (440, 910).
    Screen() { Apply(panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {400, 200}}); }
};

struct LayoutCase {
    const char* name;
    Layout layout;
    // Measured from the rectangle's own pivot, so its lower-left corner is minus the pivot's share
    // of the size: -50 for a width of 100 and a pivot of 0.5.
    Rect local;
    Rect world;
    // The offsets run from the anchored corners to the rectangle's corners: lower-left here,
    // upper-right in offsetMax.
    Vector2 offsetMin;
    Vector2 offsetMax;
};

// Size is the anchors' span of the parent plus sizeDelta, and the pivot lies anchoredPosition away
// from its point between the anchors. In the last row the anchors span half of 400 × 200, so the
// size is 200 + 10 by 100 + 10. The lower-left anchor is at 440 + 100, 910 + 50, and adding (5, 5)
// puts the corner at (545, 965). The offsets are then (5, 5) and (5 + 10, 5 + 10).
const LayoutCase LAYOUTS[] = {
    {"centred point anchors",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
     {-50, -50, 100, 100},
     {590, 960, 100, 100},
     {-50, -50},
     {50, 50}},
    {"stretched to fill",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
     {-200, -100, 400, 200},
     {440, 910, 400, 200},
     {0, 0},
     {0, 0}},
    {"stretched with margins",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
     {-190, -80, 380, 160},
     {450, 930, 380, 160},
     {10, 20},
     {-10, -20}},
    {"top-right corner",
     {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 30}},
     {-50, -30, 50, 30},
     {780, 1060, 50, 30},
     {-60, -50},
     {-10, -20}},
    {"bottom strip",
     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 60}},
     {-180, 0, 360, 60},
     {460, 920, 360, 60},
     {20, 10},
     {-20, 70}},
    {"middle quarter, pivot at a corner",
     {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {5, 5}, {10, 10}},
     {0, 0, 210, 110},
     {545, 965, 210, 110},
     {5, 5},
     {15, 15}},
};

TEST(RectTransform, RectanglesFollowAnchorsPivotAndSize) {
    for (const LayoutCase& c : LAYOUTS) {
        SCOPED_TRACE(c.name);
        Screen s;
        Apply(s.child, c.layout);
        EXPECT_TRUE(Near(s.panel.WorldRect(), {440, 910, 400, 200}));
        EXPECT_TRUE(Near(s.child.GetRect(), c.local));
        EXPECT_TRUE(Near(s.child.WorldRect(), c.world));
        EXPECT_TRUE(Near(s.child.OffsetMin(), c.offsetMin));
        EXPECT_TRUE(Near(s.child.OffsetMax(), c.offsetMax));
    }
}

// Moving one corner changes both size and position. In the first row the lower-left offset goes
// from (-50, -50) to (-80, -70) while the upper-right stays at (50, 50): the size becomes 130 ×
// 120 and the corner 640 - 80, 1010 - 70.
TEST(RectTransform, OffsetSettersMoveOneCornerAndKeepTheOther) {
    struct Case {
        const char* name;
        int layout;  // into LAYOUTS
        bool setMin;
        Vector2 offset;
        Rect world;
    };
    const Case cases[] = {
        {"lower-left of a point-anchored box", 0, true, {-80, -70}, {560, 940, 130, 120}},
        {"upper-right of a point-anchored box", 0, false, {10, 20}, {590, 960, 60, 70}},
        {"lower-left margin of a stretched box", 2, true, {0, 0}, {440, 910, 390, 180}},
        {"upper-right margin of a stretched box", 2, false, {0, 0}, {450, 930, 390, 180}},
        {"lower-left with a corner pivot", 5, true, {0, 0}, {540, 960, 215, 115}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        Apply(s.child, LAYOUTS[c.layout].layout);
        // Read before the setter runs, to have the opposite corner to compare with.
        const Vector2 keptMin = s.child.OffsetMin();
        const Vector2 keptMax = s.child.OffsetMax();
        if (c.setMin) {
            s.child.SetOffsetMin(c.offset);
            EXPECT_TRUE(Near(s.child.OffsetMin(), c.offset));
            EXPECT_TRUE(Near(s.child.OffsetMax(), keptMax));
        } else {
            s.child.SetOffsetMax(c.offset);
            EXPECT_TRUE(Near(s.child.OffsetMax(), c.offset));
            EXPECT_TRUE(Near(s.child.OffsetMin(), keptMin));
        }
        EXPECT_TRUE(Near(s.child.WorldRect(), c.world));
    }
}

// sizeDelta has to make up the difference between the wanted size and the anchors' span: 300 - 400
// = -100 for the stretched width, 70 - 0 for point anchors, 20 - 100 = -80 for the half-stretched
// height. The other axis keeps its value.
TEST(RectTransform, SizeWithCurrentAnchorsGivesThatSizeWhateverTheAnchors) {
    struct Case {
        const char* name;
        int layout;
        RectTransform::Axis axis;
        float size;
        Vector2 sizeDelta;
    };
    const Case cases[] = {
        {"width of a stretched box", 1, RectTransform::Axis::Horizontal, 300, {-100, 0}},
        {"height of a stretched box", 1, RectTransform::Axis::Vertical, 50, {0, -150}},
        {"width of a point-anchored box", 0, RectTransform::Axis::Horizontal, 70, {70, 100}},
        {"height of a half-stretched box", 5, RectTransform::Axis::Vertical, 20, {10, -80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        Apply(s.child, LAYOUTS[c.layout].layout);
        // The box grows or shrinks around its pivot, so the pivot's world position must not move.
        const Vector2 pivotBefore = s.child.Position().ToVector2();
        s.child.SetSizeWithCurrentAnchors(c.axis, c.size);
        EXPECT_TRUE(Near(s.child.SizeDelta(), c.sizeDelta));
        const Rect r = s.child.GetRect();
        EXPECT_NEAR(c.axis == RectTransform::Axis::Horizontal ? r.width : r.height, c.size, 1e-3f);
        EXPECT_TRUE(Near(s.child.Position().ToVector2(), pivotBefore));
    }
}

// Layout values are cached through the world matrices; every change upstream must reach the child.
TEST(RectTransform, ChildrenFollowChangesToTheirParentAndTheCanvas) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
        Rect childWorld;
    };
    // The child fills the panel, so its rectangle is the panel's. Growing to 600 × 400 around
    // (640, 1010) starts at (340, 810). With the pivot at (0, 0) the pivot stays at (640, 1010)
    // and the panel extends up and to the right from it. A 1000 × 1000 canvas moves the centre to
    // (600, 550), and a scale of 2 by 0.5 makes 800 × 100 about the same centre.
    const Case cases[] = {
        {"parent grows",
         [](Screen& s) {
             s.panel.SetSizeDelta({600, 400});
         },
         {340, 810, 600, 400}},
        {"parent moves",
         [](Screen& s) {
             s.panel.SetAnchoredPosition({0, 0});
         },
         {340, 860, 400, 200}},
        {"parent pivot changes",
         [](Screen& s) {
             s.panel.SetPivot({0, 0});
         },
         {640, 1010, 400, 200}},
        {"parent stretched over the screen",
         [](Screen& s) {
             s.panel.SetAnchorMin({0, 0});
             s.panel.SetAnchorMax({1, 1});
             s.panel.SetSizeDelta({0, 0});
         },
         {100, 50, 1080, 1920}},
        {"canvas resized",
         [](Screen& s) {
             s.scene.SetCanvasRect({0, 0, 1000, 1000});
         },
         {400, 450, 400, 200}},
        {"parent scaled",
         [](Screen& s) {
             s.panel.SetLocalScale({2, 0.5f, 1});
         },
         {240, 960, 800, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        Apply(s.child, LAYOUTS[1].layout);  // stretched to fill the panel
        (void)s.child.WorldRect();          // fill the caches
        // The child itself is not touched here; its new rectangle has to come entirely from the
        // changed panel or canvas.
        c.change(s);
        EXPECT_TRUE(Near(s.child.WorldRect(), c.childWorld));
    }
}

TEST(RectTransform, PositionSettersMoveTheAnchoredPosition) {
    Screen s;
    Apply(s.child, LAYOUTS[3].layout);  // top-right corner, pivot (1, 1)
    s.child.SetPosition({100, 200, 0});
    EXPECT_TRUE(Near(s.child.Position(), {100, 200, 0}));
    EXPECT_TRUE(Near(s.child.WorldRect(), {50, 170, 50, 30}));
    // The anchor is the panel's top-right corner, (440 + 400, 910 + 200) = (840, 1110), and the
    // anchored position is the distance from it.
    EXPECT_TRUE(Near(s.child.AnchoredPosition(), {100 - 840, 200 - 1110}));
    s.child.SetLocalPosition({1, 2, 3});
    // Local positions count from the panel's pivot, its centre, where the same corner is at (200,
    // 100).
    EXPECT_TRUE(Near(s.child.AnchoredPosition(), {1 - 200, 2 - 100}));
    // The anchored position has two components, so z has to be kept apart from it.
    EXPECT_EQ(s.child.LocalPosition().z, 3.0f);
}

TEST(RectTransform, RectanglesOutsideAnInterfaceParentUseAnEmptyOneAtTheParentOrigin) {
    Scene scene;
    GameObject& holder = scene.CreateGameObject("Holder");
    holder.Transform().SetPosition({10, 20, 0});
    RectTransform& rect = *scene.CreateGameObject("Label", &holder.Transform(), true).GetRectTransform();
    // An empty parent rectangle makes the stretch add nothing, so the size is the sizeDelta, 50 ×
    // 40. Centred on the holder at (10, 20), it starts at (10 - 25, 20 - 20).
    Apply(rect, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {50, 40}});
    EXPECT_EQ(rect.ParentRect(), Rect());
    EXPECT_TRUE(Near(rect.WorldRect(), {-15, 0, 50, 40}));

    // A root rectangle lays out in the canvas, the logical screen by default.
    RectTransform& root = *scene.CreateGameObject("Root", nullptr, true).GetRectTransform();
    Apply(root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    EXPECT_TRUE(Near(root.WorldRect(), Scene::DEFAULT_CANVAS_RECT));
    // The corners go clockwise from the lower left: lower left, upper left, upper right, lower
    // right.
    const auto corners = root.WorldCorners();
    EXPECT_TRUE(Near(corners[0], {0, 0, 0}));
    EXPECT_TRUE(Near(corners[1], {0, 1920, 0}));
    EXPECT_TRUE(Near(corners[2], {1080, 1920, 0}));
    EXPECT_TRUE(Near(corners[3], {1080, 0, 0}));
}

}  // namespace rect_transform_tests
