#include "content/sprites/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace content {

namespace sprite_painter_detail {

constexpr int SAMPLES = 4;

float DistanceToSegment(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float lengthSquared = dx * dx + dy * dy;
    float t = lengthSquared > 0.0f ? ((px - x0) * dx + (py - y0) * dy) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (x0 + t * dx);
    const float ey = py - (y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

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

void SpritePainter::Blend(int x, int y, engine::Color color, float coverage) {
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    std::uint8_t* p = &_pixels.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_pixels.width) +
                                     static_cast<std::size_t>(x)) *
                                    4];
    const float dstA = static_cast<float>(p[3]) / 255.0f;
    const float outA = a + dstA * (1.0f - a);
    const float src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        const float dst = static_cast<float>(p[c]) / 255.0f;
        const float value = outA > 0.0f ? (std::clamp(src[c], 0.0f, 1.0f) * a + dst * dstA * (1.0f - a)) / outA : 0.0f;
        p[c] = static_cast<std::uint8_t>(std::lround(value * 255.0f));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
}

void SpritePainter::Fill(float x0, float y0, float x1, float y1, engine::Color color, const Inside& inside) {
    namespace d = sprite_painter_detail;
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(_pixels.width, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(_pixels.height, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < d::SAMPLES; ++sy) {
                for (int sx = 0; sx < d::SAMPLES; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / d::SAMPLES;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / d::SAMPLES;
                    if (inside(px, py)) ++hits;
                }
            }
            if (hits > 0) Blend(x, y, color, static_cast<float>(hits) / (d::SAMPLES * d::SAMPLES));
        }
    }
}

void SpritePainter::Circle(float cx, float cy, float radius, engine::Color color) {
    Ellipse(cx, cy, radius, radius, color);
}

void SpritePainter::Ellipse(float cx, float cy, float rx, float ry, engine::Color color) {
    if (!(rx > 0.0f) || !(ry > 0.0f)) return;
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, color, [=](float x, float y) {
        const float nx = (x - cx) / rx;
        const float ny = (y - cy) / ry;
        return nx * nx + ny * ny <= 1.0f;
    });
}

void SpritePainter::Ring(float cx, float cy, float radius, float thickness, engine::Color color) {
    const float outer = radius + thickness * 0.5f;
    const float inner = radius - thickness * 0.5f;
    Fill(cx - outer, cy - outer, cx + outer, cy + outer, color, [=](float x, float y) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return d <= outer && d >= inner;
    });
}

void SpritePainter::RoundRect(float x0, float y0, float x1, float y1, float radius, engine::Color color) {
    const float r = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    Fill(x0, y0, x1, y1, color, [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float qx = std::max({x0 + r - x, 0.0f, x - (x1 - r)});
        const float qy = std::max({y0 + r - y, 0.0f, y - (y1 - r)});
        return qx * qx + qy * qy <= r * r;
    });
}

void SpritePainter::Polygon(std::initializer_list<engine::Vector2> points, engine::Color color) {
    Polygon(std::vector<engine::Vector2>(points), color);
}

void SpritePainter::Polygon(const std::vector<engine::Vector2>& points, engine::Color color) {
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
    Fill(x0, y0, x1, y1, color, [&points](float x, float y) {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const engine::Vector2 a = points[i];
            const engine::Vector2 b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    });
}

void SpritePainter::Line(float x0, float y0, float x1, float y1, float thickness, engine::Color color) {
    const float h = thickness * 0.5f;
    Fill(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, color,
         [=](float x, float y) { return sprite_painter_detail::DistanceToSegment(x, y, x0, y0, x1, y1) <= h; });
}

void SpritePainter::Star(float cx, float cy, float outer, float inner, engine::Color color) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    Polygon(points, color);
}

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
        pen += unit + thickness * 1.8f;
    }
}

std::uint8_t SpritePainter::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _pixels.width || y >= _pixels.height) return 0;
    return _pixels.rgba
        [(static_cast<std::size_t>(y) * static_cast<std::size_t>(_pixels.width) + static_cast<std::size_t>(x)) * 4 + 3];
}

}  // namespace content
