/*
 * Paints shapes onto small canvases and compares the resulting bytes with values worked out apart
 * from the painter. Shapes() pairs each paint call with a plain geometric test of the same shape,
 * and the first test runs both over a fresh 64 × 64 canvas, pixel by pixel, through AlphaAt and
 * SampledAlpha. The other tests read pixels directly to check colour, blending, borders and calls
 * that must leave the canvas zero. Each case builds its own painter, so no paint carries over from
 * one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "content/sprites/SpritePainter.h"

namespace sprite_painter_test {

using content::SpritePainter;

constexpr int SIZE = 64;
// Fully opaque, so on a clear canvas a pixel's alpha is its coverage alone and can be compared
// with SampledAlpha.
const engine::Color INK{0.2f, 0.6f, 0.9f, 1.0f};

/// The alpha a pixel gets from sampling it 4 × 4 times against the shape's plain geometry: what every
/// pixel would get without the painter's shortcut for pixels far from an edge.
std::uint8_t SampledAlpha(const std::function<bool(float, float)>& inside, int x, int y) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            // Samples sit at the centres of the sub-cells, at offsets 0.125, 0.375, 0.625 and
            // 0.875, so none falls on a whole coordinate where an edge would make the answer
            // ambiguous.
            if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                       static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f))
                ++hits;
        }
    }
    // Rounds to the nearest level: 8 hits of 16 give 127.5 and so 128, and 16 hits give 255.
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(hits) / 16.0f * 255.0f));
}

// Projects the point onto the line through both ends and measures to the nearest point of the
// segment. The ends must differ, since the squared length is the divisor.
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float t = ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy);
    // Beyond an end the distance is taken to that end itself, which gives the line round caps.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

// Pulls the point to the nearest spot of the rectangle shrunk by r and asks whether it lies within
// r of that spot. Only near a corner do both axes move: for 4..60 with r = 12, the point (4, 4)
// goes to (16, 16), and 144 + 144 exceeds 144, so it is outside. With r = 0 nothing moves and the
// bounds check alone decides.
bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const float cx = x < x0 + r ? x0 + r : (x > x1 - r ? x1 - r : x);
    const float cy = y < y0 + r ? y0 + r : (y > y1 - r ? y1 - r : y);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The numbers in paint and inside must be kept equal by hand. inside takes continuous canvas
// coordinates, not pixel indices.
struct ShapeCase {
    const char* name;
    std::function<void(SpritePainter&)> paint;
    std::function<bool(float, float)> inside;
};

std::vector<ShapeCase> Shapes() {
    std::vector<ShapeCase> shapes;
    shapes.push_back({"circle", [](SpritePainter& p) { p.Circle(30.3f, 33.1f, 24.6f, INK); },
                      [](float x, float y) { return std::hypot(x - 30.3f, y - 33.1f) <= 24.6f; }});
    shapes.push_back({"flat ellipse", [](SpritePainter& p) { p.Ellipse(32.0f, 30.0f, 29.0f, 6.5f, INK); },
                      [](float x, float y) {
                          const float nx = (x - 32.0f) / 29.0f;
                          const float ny = (y - 30.0f) / 6.5f;
                          return nx * nx + ny * ny <= 1.0f;
                      }});
    // The width straddles the radius: 20 ± 1.5 gives 18.5 to 21.5.
    shapes.push_back({"ring", [](SpritePainter& p) { p.Ring(32.0f, 32.0f, 20.0f, 3.0f, INK); },
                      [](float x, float y) {
                          const float d = std::hypot(x - 32.0f, y - 32.0f);
                          return d <= 21.5f && d >= 18.5f;
                      }});
    shapes.push_back({"rounded rectangle", [](SpritePainter& p) { p.RoundRect(3.5f, 6.0f, 61.0f, 50.2f, 11.0f, INK); },
                      [](float x, float y) { return InRoundRect(x, y, 3.5f, 6.0f, 61.0f, 50.2f, 11.0f); }});
    // Runs over the left, right and bottom sides, so only rows 40 to 63 can be inked; it exercises
    // clipping.
    shapes.push_back({"rectangle past the canvas", [](SpritePainter& p) { p.RoundRect(-9, 40, 80, 90, 0, INK); },
                      [](float x, float y) { return InRoundRect(x, y, -9, 40, 80, 90, 0); }});
    // The border lies wholly inside the outer edge. The hole is inset by 2 and its radius drops
    // from 12 to 10, which keeps both corner arcs on one centre, (16, 16) at the top left.
    shapes.push_back(
        {"border of a rounded rectangle", [](SpritePainter& p) { p.RoundRectBorder(4, 4, 60, 60, 12, 2, INK); },
         [](float x, float y) { return InRoundRect(x, y, 4, 4, 60, 60, 12) && !InRoundRect(x, y, 6, 6, 58, 58, 10); }});
    shapes.push_back({"thick slanted line", [](SpritePainter& p) { p.Line(5, 58, 57, 9, 7.0f, INK); },
                      [](float x, float y) { return SegmentDistance(x, y, 5, 58, 57, 9) <= 3.5f; }});
    shapes.push_back({"concave polygon",
                      [](SpritePainter& p) {
                          p.Polygon({{4, 4}, {60, 10}, {20, 30}, {58, 60}}, INK);
                      },
                      [](float x, float y) {
                          const engine::Vector2 pts[] = {{4, 4}, {60, 10}, {20, 30}, {58, 60}};
                          bool in = false;
                          // Even-odd rule: each edge crossed to the right of the point flips the
                          // answer. j trails i and starts at the last vertex, so the closing edge
                          // is included.
                          for (int i = 0, j = 3; i < 4; j = i++) {
                              // Comparing with > on both ends counts a shared vertex once and
                              // skips level edges, so the division below never meets a zero
                              // height.
                              if ((pts[i].y > y) != (pts[j].y > y) &&
                                  x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                                  in = !in;
                          }
                          return in;
                      }});
    return shapes;
}

TEST(SpritePainter, EveryShapeCoversEachPixelAsSamplingItWouldAndLeavesTheRestClear) {
    for (const ShapeCase& shape : Shapes()) {
        SpritePainter painter(SIZE, SIZE);
        shape.paint(painter);
        int mismatches = 0;
        int inked = 0;
        int solid = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const int expected = SampledAlpha(shape.inside, x, y);
                const int actual = painter.AlphaAt(x, y);
                // One level is left for rounding. A single wrong sample shifts alpha by about 16
                // levels, so it still counts as a mismatch.
                if (std::abs(expected - actual) > 1) ++mismatches;
                if (actual > 0) ++inked;
                if (actual == 255) ++solid;
            }
        }
        EXPECT_EQ(mismatches, 0) << shape.name;
        // Agreement alone would also hold if the shape and its geometry were both empty; these two
        // minimums rule that out.
        EXPECT_GT(inked, 100) << shape.name << " painted almost nothing";
        EXPECT_GT(solid, 20) << shape.name << " has no solid middle";
    }
}

TEST(SpritePainter, SolidPaintTakesItsColourAndEdgesAreSoft) {
    SpritePainter painter(SIZE, SIZE);
    painter.Circle(32, 32, 20.4f, INK);
    const std::vector<std::uint8_t>& rgba = painter.Pixels().rgba;
    // Rows follow one another with four bytes to a pixel, so pixel (32, 32) starts at byte 8320.
    const std::size_t middle = (32u * SIZE + 32u) * 4u;
    EXPECT_EQ(rgba[middle + 0], 51);
    EXPECT_EQ(rgba[middle + 1], 153);
    // 0.9 of 255 is 229.5, stored as 230.
    EXPECT_EQ(rgba[middle + 2], 230);
    EXPECT_EQ(rgba[middle + 3], 255);
    // Somewhere along the edge a pixel is partly covered.
    bool soft = false;
    // Row 32 meets the circle near x = 11.6 and x = 52.4, inside pixels 11 and 52, so those are
    // only partly covered.
    for (int x = 0; x < SIZE; ++x) {
        const std::uint8_t a = painter.AlphaAt(x, 32);
        soft = soft || (a > 0 && a < 255);
    }
    EXPECT_TRUE(soft);
}

TEST(SpritePainter, TranslucentPaintBlendsOverWhatIsThere) {
    SpritePainter painter(8, 8);
    painter.RoundRect(0, 0, 8, 8, 0, {1.0f, 0.0f, 0.0f, 1.0f});
    painter.RoundRect(0, 0, 8, 8, 0, {0.0f, 0.0f, 1.0f, 0.5f});
    const std::uint8_t* p = &painter.Pixels().rgba[(3u * 8u + 3u) * 4u];
    // Half of the red stays and half of the blue is added, 127.5 each; the tolerance admits either
    // rounding.
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_EQ(p[1], 0);
    EXPECT_NEAR(p[2], 128, 1);
    EXPECT_EQ(p[3], 255);

    // On a clear canvas the same paint keeps its own colour at half alpha.
    SpritePainter clear(8, 8);
    clear.RoundRect(0, 0, 8, 8, 0, {0.0f, 0.0f, 1.0f, 0.5f});
    const std::uint8_t* q = &clear.Pixels().rgba[(3u * 8u + 3u) * 4u];
    // Blue stays at 255 and is not scaled down to 128, so the stored colour is not multiplied by
    // its alpha.
    EXPECT_EQ(q[2], 255);
    EXPECT_NEAR(q[3], 128, 1);
}

TEST(SpritePainter, ABorderLeavesTheMiddleAsItWas) {
    SpritePainter painter(SIZE, SIZE);
    painter.RoundRect(0, 0, SIZE, SIZE, 10, {0.1f, 0.1f, 0.2f, 0.5f});
    // Painted after the translucent fill: if the border touched the middle, its opaque white would
    // raise the alpha there to 255.
    painter.RoundRectBorder(0, 0, SIZE, SIZE, 10, 2, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(painter.AlphaAt(32, 32), 128, 1) << "the middle keeps the fill's alpha";
    EXPECT_EQ(painter.AlphaAt(32, 0), 255) << "the top edge is the border";
    EXPECT_EQ(painter.AlphaAt(0, 32), 255) << "the left edge is the border";
    EXPECT_NEAR(painter.AlphaAt(32, 3), 128, 1) << "the border is 2 pixels wide";
    // The corner arc is centred on (10, 10) with radius 10, and even the pixel's nearest sample,
    // at 0.875 on both axes, is about 12.9 away.
    EXPECT_EQ(painter.AlphaAt(0, 0), 0) << "the corner is round";
}

TEST(SpritePainter, ShapesWithoutAreaOrOffTheCanvasPaintNothing) {
    const std::vector<std::function<void(SpritePainter&)>> nothing = {
        [](SpritePainter& p) { p.Circle(10, 10, 0, INK); },
        [](SpritePainter& p) { p.Ellipse(10, 10, -3, 4, INK); },
        [](SpritePainter& p) { p.RoundRect(20, 20, 10, 30, 4, INK); },
        [](SpritePainter& p) { p.RoundRectBorder(20, 20, 20, 30, 4, 2, INK); },
        [](SpritePainter& p) { p.Line(0, 0, 30, 30, 0, INK); },
        [](SpritePainter& p) {
            p.Polygon({{1, 1}, {30, 30}}, INK);
        },
        [](SpritePainter& p) { p.Circle(-50, -50, 20, INK); },
        [](SpritePainter& p) {
            // White at zero alpha: the colour bytes must stay zero as well, not just the alpha.
            p.RoundRect(0, 0, SIZE, SIZE, 0, {1, 1, 1, 0});
        },
    };
    for (std::size_t i = 0; i < nothing.size(); ++i) {
        SpritePainter painter(SIZE, SIZE);
        nothing[i](painter);
        // Every byte is read, not only alpha. The assertion ends the test at the first stray byte
        // instead of reporting up to 16384 of them.
        for (std::uint8_t byte : painter.Pixels().rgba)
            ASSERT_EQ(byte, 0) << "case " << i;
    }
}

}  // namespace sprite_painter_test
