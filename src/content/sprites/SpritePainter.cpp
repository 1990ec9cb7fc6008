/*
 * Rasterises simple shapes onto an RGBA byte canvas with smoothed edges. A shape method checks its
 * sizes, works out a bounding box and hands Fill a small shape struct; Fill uses the struct's
 * distances to settle whole blocks and pixels at once, and counts Inside samples along the edge.
 * Partly covered or translucent pixels go through Blend, while opaque interior pixels are written
 * straight into the buffer. Later shapes paint over earlier ones, so the order of calls decides
 * what is in front.
 */
#include "content/sprites/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace content {

namespace sprite_painter_detail {

// A pixel gets SAMPLES × SAMPLES points, at offsets 0.125, 0.375, 0.625 and 0.875 on both axes, so
// coverage moves in steps of 1/16. SAMPLE_REACH is derived from the farthest of them and has to be
// worked out again if this number changes: with 8 samples a side the farthest would be 0.62 away.
constexpr int SAMPLES = 4;
// Every sample of a pixel lies within this distance of its centre (0.375 · √2 ≈ 0.53), so a pixel whose
// centre is further than this from a shape's edge is wholly on one side of it.
constexpr float SAMPLE_REACH = 0.54f;
// Pixels are first looked at in square blocks of this side: a block far from the edge is skipped or filled
// whole with one distance instead of one per pixel.
constexpr int BLOCK = 8;
// Half the diagonal of an 8 px block is 5.657; 8 · 0.7072 rounds that up, and adding the sample
// reach gives about 6.2. A block whose centre is at least this far from the edge has no sample on
// the other side of it.
constexpr float BLOCK_REACH = static_cast<float>(BLOCK) * 0.7072f + SAMPLE_REACH;

// Plain comparisons: painting runs in every debug test process, where the std:: helpers are calls.
inline float Lesser(float a, float b) {
    return a < b ? a : b;
}
inline float Greater(float a, float b) {
    return a > b ? a : b;
}

// Projects the point onto the segment and clamps t to 0..1, so points past an end measure to that
// end. A segment of zero length would divide by zero, so t stays 0 and the result is the distance
// to that single point.
float DistanceSquaredToSegment(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float lengthSquared = dx * dx + dy * dy;
    float t = lengthSquared > 0.0f ? ((px - x0) * dx + (py - y0) * dy) / lengthSquared : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float ex = px - (x0 + t * dx);
    const float ey = py - (y0 + t * dy);
    return ex * ex + ey * ey;
}

float DistanceToSegment(float px, float py, float x0, float y0, float x1, float y1) {
    return std::sqrt(DistanceSquaredToSegment(px, py, x0, y0, x1, y1));
}

struct EllipseShape {
    float cx, cy, rx, ry;
    bool Inside(float x, float y) const {
        const float nx = (x - cx) / rx;
        const float ny = (y - cy) / ry;
        return nx * nx + ny * ny <= 1.0f;
    }
    // The normalised radius grows at most 1 / min(rx, ry) per pixel, so scaling by the smaller radius keeps
    // the estimate below the true distance.
    float Distance(float x, float y) const {
        const float nx = (x - cx) / rx;
        const float ny = (y - cy) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * Lesser(rx, ry);
    }
};

// A ring held as its two radii. When the thickness is more than twice the radius, inner is
// negative, no point is nearer than that, and the ring becomes a filled disc.
struct RingShape {
    float cx, cy, inner, outer;
    float Radius(float x, float y) const { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)); }
    bool Inside(float x, float y) const {
        const float d = Radius(x, y);
        return d <= outer && d >= inner;
    }
    float Distance(float x, float y) const {
        const float d = Radius(x, y);
        return Greater(d - outer, inner - d);
    }
};

struct RoundRectShape {
    float x0, y0, x1, y1, r;
    bool Inside(float x, float y) const {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float qx = Greater(Greater(x0 + r - x, 0.0f), x - (x1 - r));
        const float qy = Greater(Greater(y0 + r - y, 0.0f), y - (y1 - r));
        return qx * qx + qy * qy <= r * r;
    }
    // Works from the centre by symmetry: qx and qy are the offsets past the rectangle of corner
    // centres. Beyond it the root gives the distance to a corner centre or side, within it the
    // larger negative offset counts, and r is taken off at the end. A 10 × 10 rectangle with r = 3
    // gives -2 - 3 = -5 in its middle.
    float Distance(float x, float y) const {
        const float qx = std::abs(x - (x0 + x1) * 0.5f) - ((x1 - x0) * 0.5f - r);
        const float qy = std::abs(y - (y0 + y1) * 0.5f) - ((y1 - y0) * 0.5f - r);
        const float ox = Greater(qx, 0.0f);
        const float oy = Greater(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + Lesser(Greater(qx, qy), 0.0f) - r;
    }
};

// The band between a rounded rectangle and the same one shrunk by the border's thickness.
struct RoundRectBorderShape {
    RoundRectShape outer, inner;
    bool Inside(float x, float y) const { return outer.Inside(x, y) && !inner.Inside(x, y); }
    // Being in the band means inside outer and outside inner, so the inner distance is negated and
    // the larger value taken. With a 2 px border, a point 10 px deep has -10 and 8, so the middle
    // counts as 8 px outside and is skipped.
    float Distance(float x, float y) const { return Greater(outer.Distance(x, y), -inner.Distance(x, y)); }
};

struct LineShape {
    float x0, y0, x1, y1, half;
    bool Inside(float x, float y) const { return DistanceSquaredToSegment(x, y, x0, y0, x1, y1) <= half * half; }
    float Distance(float x, float y) const { return DistanceToSegment(x, y, x0, y0, x1, y1) - half; }
};

// Even-odd filled, over at least three corners.
struct PolygonShape {
    // Borrowed from the caller's vector, which has to stay alive and unchanged until Fill returns.
    const engine::Vector2* points;
    std::size_t count;
    bool Inside(float x, float y) const {
        bool inside = false;
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            const engine::Vector2& a = points[i];
            const engine::Vector2& b = points[j];
            // The comparison of both ends counts a corner shared by two edges consistently, and it
            // passes over horizontal edges, so b.y - a.y is not zero in the division.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    }
    float Distance(float x, float y) const {
        float nearest =
            DistanceSquaredToSegment(x, y, points[count - 1].x, points[count - 1].y, points[0].x, points[0].y);
        for (std::size_t i = 1; i < count; ++i) {
            nearest = Lesser(
                nearest, DistanceSquaredToSegment(x, y, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y));
        }
        const float distance = std::sqrt(nearest);
        return Inside(x, y) ? -distance : distance;
    }
};

// A colour's channels as bytes, for paint that covers a pixel whole.
struct Paint {
    engine::Color color;
    std::uint8_t bytes[3];
    explicit Paint(engine::Color c) : color(c) {
        const float channels[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) {
            const float v = channels[i] < 0.0f ? 0.0f : (channels[i] > 1.0f ? 1.0f : channels[i]);
            bytes[i] = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
        }
    }
};

// The segments a - g of a seven-segment cell, as (from, to) in a 1 × 2 cell, y down.
struct Segment {
    float x0, y0, x1, y1;
};
constexpr Segment SEGMENTS[7] = {
    {0, 0, 1, 0},  // a: top
    {1, 0, 1, 1},  // b: upper right
    {1, 1, 1, 2},  // c: lower right
    {0, 2, 1, 2},  // d: bottom
    {0, 1, 0, 2},  // e: lower left
    {0, 0, 0, 1},  // f: upper left
    {0, 1, 1, 1},  // g: middle
};

// Which segments each character lights, bit 0 = a.
int SegmentsOf(char c) {
    // For '2' the mask 0x5B has bits 0, 1, 3, 4 and 6 set: top, upper right, bottom, lower left
    // and middle. An unknown character returns 0, which Label shows as a blank cell of normal
    // width. 'T' has no case because Label draws it itself.
    switch (c) {
        case '0':
            return 0x3F;
        case '1':
            return 0x06;
        case '2':
            return 0x5B;
        case '3':
            return 0x4F;
        case '4':
            return 0x66;
        case '5':
            return 0x6D;
        case '6':
            return 0x7D;
        case '7':
            return 0x07;
        case '8':
            return 0x7F;
        case '9':
            return 0x6F;
        case 'h':
            return 0x74;
        default:
            return 0;
    }
}

}  // namespace sprite_painter_detail

SpritePainter::SpritePainter(int width, int height) {
    _pixels.width = std::max(1, width);
    _pixels.height = std::max(1, height);
    _pixels.rgba.assign(static_cast<std::size_t>(_pixels.width) * static_cast<std::size_t>(_pixels.height) * 4, 0);
}

// Puts color over the pixel with its alpha scaled by coverage. There is no bounds check: x and y
// must be on the canvas, which Fill ensures by clipping its loops. The bytes hold colour not
// multiplied by alpha, hence the division by outA; opaque white at coverage 0.5 over an empty
// pixel gives colour 255 and alpha 128, so edges do not darken.
void SpritePainter::Blend(int x, int y, engine::Color color, float coverage) {
    namespace d = sprite_painter_detail;
    float a = color.a * coverage;
    a = a > 1.0f ? 1.0f : a;
    if (!(a > 0.0f)) return;
    std::uint8_t* p = &_pixels.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_pixels.width) +
                                     static_cast<std::size_t>(x)) *
                                    4];
    const d::Paint paint(color);
    if (a >= 1.0f) {
        // Opaque paint replaces what is there.
        p[0] = paint.bytes[0];
        p[1] = paint.bytes[1];
        p[2] = paint.bytes[2];
        p[3] = 255;
        return;
    }
    const float dstA = static_cast<float>(p[3]) / 255.0f;
    const float outA = a + dstA * (1.0f - a);
    for (int c = 0; c < 3; ++c) {
        const float src = static_cast<float>(paint.bytes[c]) / 255.0f;
        const float dst = static_cast<float>(p[c]) / 255.0f;
        const float value = (src * a + dst * dstA * (1.0f - a)) / outA;
        p[c] = static_cast<std::uint8_t>(d::Lesser(value, 1.0f) * 255.0f + 0.5f);
    }
    p[3] = static_cast<std::uint8_t>(d::Lesser(outA, 1.0f) * 255.0f + 0.5f);
}

template <class Shape>
void SpritePainter::Fill(float x0, float y0, float x1, float y1, engine::Color color, const Shape& shape) {
    namespace d = sprite_painter_detail;
    if (!(color.a > 0.0f)) return;
    const sprite_painter_detail::Paint paint(color);
    const bool opaque = color.a >= 1.0f;
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(_pixels.width, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(_pixels.height, static_cast<int>(std::ceil(y1)) + 1);
    // Shapes report a signed distance (negative inside) that never exceeds the true distance to their edge,
    // so one distance settles every pixel within that reach of the point it was taken at.
    for (int by = top; by < bottom; by += d::BLOCK) {
        const int blockBottom = std::min(bottom, by + d::BLOCK);
        for (int bx = left; bx < right; bx += d::BLOCK) {
            const int blockRight = std::min(right, bx + d::BLOCK);
            // Blocks cut off by the bounds are still measured at the centre of a full block; their
            // pixels are a subset of it, so the reach holds.
            const float blockDistance =
                shape.Distance(static_cast<float>(bx) + d::BLOCK * 0.5f, static_cast<float>(by) + d::BLOCK * 0.5f);
            if (blockDistance >= d::BLOCK_REACH) continue;
            const bool wholeBlock = blockDistance <= -d::BLOCK_REACH;
            for (int y = by; y < blockBottom; ++y) {
                for (int x = bx; x < blockRight; ++x) {
                    const float distance =
                        wholeBlock ? -1.0f : shape.Distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    if (distance >= d::SAMPLE_REACH) continue;
                    if (wholeBlock || distance <= -d::SAMPLE_REACH) {
                        if (opaque) {
                            std::uint8_t* p =
                                &_pixels.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_pixels.width) +
                                               static_cast<std::size_t>(x)) *
                                              4];
                            p[0] = paint.bytes[0];
                            p[1] = paint.bytes[1];
                            p[2] = paint.bytes[2];
                            p[3] = 255;
                        } else {
                            Blend(x, y, color, 1.0f);
                        }
                        continue;
                    }
                    int hits = 0;
                    for (int sy = 0; sy < d::SAMPLES; ++sy) {
                        for (int sx = 0; sx < d::SAMPLES; ++sx) {
                            const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / d::SAMPLES;
                            const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / d::SAMPLES;
                            if (shape.Inside(px, py)) ++hits;
                        }
                    }
                    // 16 hits give coverage 1 and 8 give 0.5; a pixel near the edge with no hits
                    // is left as it was.
                    if (hits > 0) Blend(x, y, color, static_cast<float>(hits) / (d::SAMPLES * d::SAMPLES));
                }
            }
        }
    }
}

void SpritePainter::Circle(float cx, float cy, float radius, engine::Color color) {
    Ellipse(cx, cy, radius, radius, color);
}

void SpritePainter::Ellipse(float cx, float cy, float rx, float ry, engine::Color color) {
    if (!(rx > 0.0f) || !(ry > 0.0f)) return;
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, color, sprite_painter_detail::EllipseShape{cx, cy, rx, ry});
}

void SpritePainter::Ring(float cx, float cy, float radius, float thickness, engine::Color color) {
    // The thickness straddles the radius: radius 8 and thickness 5 paint from 5.5 to 10.5.
    const float outer = radius + thickness * 0.5f;
    const float inner = radius - thickness * 0.5f;
    if (!(outer > 0.0f) || !(thickness > 0.0f)) return;
    Fill(cx - outer, cy - outer, cx + outer, cy + outer, color, sprite_painter_detail::RingShape{cx, cy, inner, outer});
}

void SpritePainter::RoundRect(float x0, float y0, float x1, float y1, float radius, engine::Color color) {
    if (!(x1 > x0) || !(y1 > y0)) return;
    // Limits the radius to half the shorter side, so opposite corners cannot overlap; a 60 px tall
    // bar with radius 30 or more gets fully round ends. The size check above also keeps the upper
    // limit of clamp above the lower one, as clamp requires.
    const float r = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    Fill(x0, y0, x1, y1, color, sprite_painter_detail::RoundRectShape{x0, y0, x1, y1, r});
}

void SpritePainter::RoundRectBorder(float x0, float y0, float x1, float y1, float radius, float thickness,
                                    engine::Color color) {
    if (!(x1 > x0) || !(y1 > y0) || !(thickness > 0.0f)) return;
    const float r = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    const sprite_painter_detail::RoundRectShape outer{x0, y0, x1, y1, r};
    // Shrunk by the thickness; once the border fills the rectangle nothing is left inside.
    const float t = std::min(thickness, std::min(x1 - x0, y1 - y0) * 0.5f);
    // Taking the thickness off the radius keeps both curves on the same centre: radius 14 with a 2
    // px border leaves 12 inside. A border thicker than the radius gives square inner corners.
    const float ri = std::max(r - t, 0.0f);
    const sprite_painter_detail::RoundRectShape inner{x0 + t, y0 + t, x1 - t, y1 - t, ri};
    Fill(x0, y0, x1, y1, color, sprite_painter_detail::RoundRectBorderShape{outer, inner});
}

void SpritePainter::Polygon(std::initializer_list<engine::Vector2> points, engine::Color color) {
    Polygon(std::vector<engine::Vector2>(points), color);
}

void SpritePainter::Polygon(const std::vector<engine::Vector2>& points, engine::Color color) {
    // Fewer than three corners enclose nothing; the check also has to come before points[0] is
    // read.
    if (points.size() < 3) return;
    float x0 = points[0].x;
    float y0 = points[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const engine::Vector2& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Fill(x0, y0, x1, y1, color, sprite_painter_detail::PolygonShape{points.data(), points.size()});
}

void SpritePainter::Line(float x0, float y0, float x1, float y1, float thickness, engine::Color color) {
    const float h = thickness * 0.5f;
    if (!(h > 0.0f)) return;
    Fill(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, color,
         sprite_painter_detail::LineShape{x0, y0, x1, y1, h});
}

void SpritePainter::Star(float cx, float cy, float outer, float inner, engine::Color color) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36° apart, alternate between the two radii; angle 0 points straight up
        // because y runs down and the cosine is subtracted.
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    Polygon(points, color);
}

// Walks the text up to its terminating zero, so text must not be null. A cell is half as wide as
// it is tall, and strokes are centred on its edges, reaching half a thickness beyond it.
void SpritePainter::Label(const char* text, float x, float y, float height, float thickness, engine::Color color) {
    const float unit = height * 0.5f;
    float pen = x;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == 'T') {
            Line(pen, y, pen + unit, y, thickness, color);
            Line(pen + unit * 0.5f, y, pen + unit * 0.5f, y + height, thickness, color);
        } else {
            const int lit = sprite_painter_detail::SegmentsOf(*c);
            for (int s = 0; s < 7; ++s) {
                if ((lit & (1 << s)) == 0) continue;
                const sprite_painter_detail::Segment& seg = sprite_painter_detail::SEGMENTS[s];
                Line(pen + seg.x0 * unit, y + seg.y0 * unit, pen + seg.x1 * unit, y + seg.y1 * unit, thickness, color);
            }
        }
        // The step leaves 0.8 of a thickness clear between neighbouring strokes: height 24 with
        // thickness 5 moves the pen by 12 + 9 = 21. Characters without segments move it too.
        pen += unit + thickness * 1.8f;
    }
}

std::uint8_t SpritePainter::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _pixels.width || y >= _pixels.height) return 0;
    return _pixels.rgba
        [(static_cast<std::size_t>(y) * static_cast<std::size_t>(_pixels.width) + static_cast<std::size_t>(x)) * 4 + 3];
}

}  // namespace content
