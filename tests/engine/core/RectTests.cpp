/*
 * Pins down how rectangles treat their edges, both for points and for other rectangles. The
 * minimum edges belong to a rectangle and the maximum edges do not, so tiles laid side by side
 * neither share a point nor overlap.
 */
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

namespace rect_tests {

using engine::Rect;
using engine::Vector2;

TEST(Rect, ContainsIsHalfOpenSoNeighboursNeverShareAPoint) {
    const Rect r{10, 20, 100, 50};
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The rectangle spans x from 10 up to 10 + 100 = 110 and y from 20 up to 20 + 50 = 70, with
    // 110 and 70 themselves outside.
    const Case cases[] = {
        {{10, 20}, true},  {{50, 40}, true},     {{109.99f, 69.99f}, true}, {{110, 40}, false},
        {{50, 70}, false}, {{9.99f, 40}, false}, {{50, 19.99f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    const Rect right{110, 20, 100, 50};
    EXPECT_FALSE(right.Contains({109.99f, 40}));
    EXPECT_TRUE(right.Contains({110, 40}));
    EXPECT_EQ(r.Center(), Vector2(60, 45));
    // The arguments are two corners, so the size is 4 - 1 = 3 by 8 - 2 = 6.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(Rect, OverlapsNeedsASharedAreaNotJustAnEdge) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    // The row {-5, 2, 30, 1} crosses the whole rectangle with no corner of either inside the
    // other, which a test of corners alone would miss.
    const Case cases[] = {
        {{5, 5, 10, 10}, true}, {{10, 0, 5, 5}, false}, {{0, 10, 5, 5}, false},  {{-5, -5, 5, 5}, false},
        {{2, 2, 1, 1}, true},   {{-5, 2, 30, 1}, true}, {{20, 20, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.x << ", " << c.other.y);
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
    }
}

}  // namespace rect_tests
