#include "engine/ui/TrueTypeOutlines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace engine::true_type_detail {

// How deep glyphs made of other glyphs may nest, and how many outline points one glyph may bring with all its
// parts: the reader follows the parts by recursion and gathers their points into one array.
constexpr int DEEPEST_PARTS = 16;
constexpr std::uint64_t MOST_POINTS = 1u << 18;
// The reader keeps outline coordinates in 16 bits; a part's placement must keep them there.
constexpr float LARGEST_COORDINATE = 32767.0f;

/// Outline coordinates from the least to the greatest, in font units; empty until a point is included.
struct Box {
    std::int32_t minX = 0;
    std::int32_t maxX = -1;
    std::int32_t minY = 0;
    std::int32_t maxY = -1;

    bool Empty() const { return maxX < minX; }
    void Include(std::int32_t x, std::int32_t y) {
        if (Empty()) {
            minX = maxX = x;
            minY = maxY = y;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    void Include(const Box& other) {
        if (other.Empty()) return;
        Include(other.minX, other.minY);
        Include(other.maxX, other.maxY);
    }
    bool Inside(const Box& outer) const {
        return Empty() ||
               (!outer.Empty() && minX >= outer.minX && maxX <= outer.maxX && minY >= outer.minY && maxY <= outer.maxY);
    }
};

/// What the outline check has learned of one glyph: where its drawn points lie, where every coordinate the
/// reader stores for it lies (a straight segment's unused control point is the origin, moved with its part),
/// how many outline points the reader makes for it and how deep its parts nest.
struct Outline {
    enum class State { Unseen, Visiting, Done };
    State state = State::Unseen;
    Box drawn;
    Box stored;
    std::uint64_t points = 0;
    int depth = 0;
};

/// Where a part's points land, computed in the reader's own single-precision steps and truncated as it
/// truncates them: each step rounds monotonically, so a box's corners bound all of its points.
struct Placement {
    float matrix[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    // False when a point would leave the reader's 16-bit coordinates.
    bool Place(const Box& box, Box& out) const {
        if (box.Empty()) return true;
        const auto lengthX =
            static_cast<float>(std::sqrt(static_cast<double>(matrix[0] * matrix[0] + matrix[1] * matrix[1])));
        const auto lengthY =
            static_cast<float>(std::sqrt(static_cast<double>(matrix[2] * matrix[2] + matrix[3] * matrix[3])));
        for (const std::int32_t cornerX : {box.minX, box.maxX}) {
            for (const std::int32_t cornerY : {box.minY, box.maxY}) {
                const auto x = static_cast<float>(cornerX);
                const auto y = static_cast<float>(cornerY);
                const float placedX = lengthX * (matrix[0] * x + matrix[2] * y + offsetX);
                const float placedY = lengthY * (matrix[1] * x + matrix[3] * y + offsetY);
                if (!(std::fabs(placedX) < LARGEST_COORDINATE) || !(std::fabs(placedY) < LARGEST_COORDINATE))
                    return false;
                out.Include(static_cast<std::int32_t>(placedX), static_cast<std::int32_t>(placedY));
            }
        }
        return true;
    }
};

TrueTypeOutlines::TrueTypeOutlines(const Bytes& bytes, const Table& glyf, const std::vector<std::uint64_t>& locations)
    : _bytes(bytes), _glyf(glyf), _locations(locations) {}

TrueTypeOutlines::~TrueTypeOutlines() = default;

bool TrueTypeOutlines::Fail(const std::string& what) {
    *_problem = what;
    return false;
}

// Every glyph's outline as the reader walks it: its points inside the glyph's own bytes, and its parts, when
// it is made of other glyphs, placed by offsets, naming glyphs of the font, never itself, not nested too
// deep and never moved out of the reader's 16-bit coordinates.
bool TrueTypeOutlines::Check(std::string& problem) {
    _problem = &problem;
    const auto glyphs = static_cast<std::uint32_t>(_locations.size() - 1);
    _outlines.assign(glyphs, Outline{});
    for (std::uint32_t glyph = 0; glyph < glyphs; ++glyph) {
        if (!GlyphOutline(glyph, glyph, 0)) return false;
    }
    return true;
}

// The box a glyph's header gives, which the glyph's bitmap is sized from.
Box TrueTypeOutlines::HeaderBox(std::uint64_t start) const {
    Box box;
    box.minX = static_cast<std::int16_t>(_bytes.U16(start + 2));
    box.minY = static_cast<std::int16_t>(_bytes.U16(start + 4));
    box.maxX = static_cast<std::int16_t>(_bytes.U16(start + 6));
    box.maxY = static_cast<std::int16_t>(_bytes.U16(start + 8));
    return box;
}

std::string TrueTypeOutlines::GlyphName(std::uint32_t glyph) const {
    return "glyph " + std::to_string(glyph);
}

bool TrueTypeOutlines::GlyphOutline(std::uint32_t glyph, std::uint32_t root, int depth) {
    Outline& outline = _outlines[glyph];
    if (outline.state == Outline::State::Done) return true;
    if (outline.state == Outline::State::Visiting) return Fail(GlyphName(glyph) + " is made of itself");
    if (depth > DEEPEST_PARTS)
        return Fail(GlyphName(root) + " nests its parts more than " + std::to_string(DEEPEST_PARTS) + " deep");
    const std::uint64_t start = _glyf.offset + _locations[glyph];
    const std::uint64_t end = _glyf.offset + _locations[glyph + 1];
    outline.state = Outline::State::Visiting;
    bool sound = true;
    if (end > start) {
        if (end - start < 10) return Fail(GlyphName(glyph) + "'s outline is too short");
        const auto contours = static_cast<std::int16_t>(_bytes.U16(start));
        sound = contours >= 0 ? SimpleOutline(glyph, start, end, static_cast<std::uint64_t>(contours))
                              : PartsOutline(glyph, start, end, root, depth);
    }
    if (!sound) return false;
    _outlines[glyph].state = Outline::State::Done;
    return true;
}

// Contour ends, instructions, then a flag per point (a flag may repeat) and the points' x and y steps.
bool TrueTypeOutlines::SimpleOutline(std::uint32_t glyph, std::uint64_t start, std::uint64_t end,
                                     std::uint64_t contours) {
    const std::string cut = GlyphName(glyph) + "'s outline runs past its end";
    if (contours == 0) return true;
    if (start + 12 + 2 * contours > end) return Fail(cut);
    const std::uint64_t points = 1 + static_cast<std::uint64_t>(_bytes.U16(start + 10 + 2 * (contours - 1)));
    std::uint64_t at = start + 12 + 2 * contours + _bytes.U16(start + 10 + 2 * contours);
    std::vector<std::uint8_t> flags(static_cast<std::size_t>(points));
    std::uint32_t repeat = 0;
    std::uint8_t flag = 0;
    for (std::uint64_t i = 0; i < points; ++i) {
        if (repeat == 0) {
            if (at + 1 > end) return Fail(cut);
            flag = static_cast<std::uint8_t>(_bytes.U16(at) >> 8);
            ++at;
            if ((flag & 8) != 0) {
                if (at + 1 > end) return Fail(cut);
                repeat = _bytes.U16(at) >> 8;
                ++at;
            }
        } else {
            --repeat;
        }
        flags[static_cast<std::size_t>(i)] = flag;
    }
    // The reader walks the contours' starts as below; one that starts off the curve takes the point after it
    // as well, which the last point does not have.
    std::uint64_t nextStart = 0;
    std::uint64_t contour = 0;
    for (std::uint64_t i = 0; i < points; ++i) {
        if (i != nextStart) continue;
        if ((flags[static_cast<std::size_t>(i)] & 1) == 0) {
            if (i + 1 == points)
                return Fail(GlyphName(glyph) + "'s last contour starts off the curve with no point after it");
            if ((flags[static_cast<std::size_t>(i + 1)] & 1) != 0) ++i;
        }
        nextStart = 1 + static_cast<std::uint64_t>(_bytes.U16(start + 10 + 2 * contour));
        ++contour;
    }
    Outline& outline = _outlines[glyph];
    std::vector<std::int16_t> xs(static_cast<std::size_t>(points));
    for (int axis = 0; axis < 2; ++axis) {
        const std::uint8_t shortStep = axis == 0 ? 2 : 4;
        const std::uint8_t sameOrPositive = axis == 0 ? 16 : 32;
        std::int64_t value = 0;
        for (std::uint64_t i = 0; i < points; ++i) {
            const std::uint8_t f = flags[static_cast<std::size_t>(i)];
            if ((f & shortStep) != 0) {
                if (at + 1 > end) return Fail(cut);
                const std::int64_t step = _bytes.U16(at) >> 8;
                value += (f & sameOrPositive) != 0 ? step : -step;
                ++at;
            } else if ((f & sameOrPositive) == 0) {
                if (at + 2 > end) return Fail(cut);
                value += static_cast<std::int16_t>(_bytes.U16(at));
                at += 2;
            }
            // The reader keeps each coordinate in 16 bits, wrapping as it stores it.
            const auto kept = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xffff));
            if (axis == 0) {
                xs[static_cast<std::size_t>(i)] = kept;
            } else {
                outline.drawn.Include(xs[static_cast<std::size_t>(i)], kept);
            }
        }
    }
    // The glyph's bitmap is sized from the box in its header; the rasteriser cannot take points outside it.
    if (!outline.drawn.Inside(HeaderBox(start))) return Fail(GlyphName(glyph) + " has points outside its box");
    outline.stored = outline.drawn;
    outline.stored.Include(0, 0);
    // The reader makes room for a point each and two more per contour.
    outline.points = points + 2 * contours;
    return true;
}

// Parts: each names a glyph and places it by an x and y offset, perhaps scaled; more follow while a flag
// says so.
bool TrueTypeOutlines::PartsOutline(std::uint32_t glyph, std::uint64_t start, std::uint64_t end, std::uint32_t root,
                                    int depth) {
    const std::string cut = GlyphName(glyph) + "'s parts run past its end";
    std::uint64_t at = start + 10;
    Box drawn;
    Box stored;
    stored.Include(0, 0);
    std::uint64_t points = 0;
    int deepest = 0;
    for (bool more = true; more;) {
        if (at + 4 > end) return Fail(cut);
        const std::uint32_t flags = _bytes.U16(at);
        const std::uint32_t part = _bytes.U16(at + 2);
        at += 4;
        if ((flags & 2) == 0)
            return Fail(GlyphName(glyph) + " places a part by matching points, which the reader cannot draw");
        Placement placement;
        float* matrix = placement.matrix;
        if ((flags & 1) != 0) {
            if (at + 4 > end) return Fail(cut);
            placement.offsetX = static_cast<std::int16_t>(_bytes.U16(at));
            placement.offsetY = static_cast<std::int16_t>(_bytes.U16(at + 2));
            at += 4;
        } else {
            if (at + 2 > end) return Fail(cut);
            placement.offsetX = static_cast<std::int8_t>(_bytes.U16(at) >> 8);
            placement.offsetY = static_cast<std::int8_t>(_bytes.U16(at) & 0xff);
            at += 2;
        }
        auto scale = [&](std::uint64_t position) {
            return static_cast<float>(static_cast<std::int16_t>(_bytes.U16(position))) / 16384.0f;
        };
        if ((flags & 8) != 0) {
            if (at + 2 > end) return Fail(cut);
            matrix[0] = matrix[3] = scale(at);
            at += 2;
        } else if ((flags & 0x40) != 0) {
            if (at + 4 > end) return Fail(cut);
            matrix[0] = scale(at);
            matrix[3] = scale(at + 2);
            at += 4;
        } else if ((flags & 0x80) != 0) {
            if (at + 8 > end) return Fail(cut);
            for (int i = 0; i < 4; ++i)
                matrix[i] = scale(at + 2 * static_cast<std::uint64_t>(i));
            at += 8;
        }
        more = (flags & 0x20) != 0;
        if (part >= _outlines.size())
            return Fail(GlyphName(glyph) + " has a part, glyph " + std::to_string(part) +
                        ", past the font's last glyph");
        if (!GlyphOutline(part, root, depth + 1)) return false;
        const Outline& child = _outlines[part];
        deepest = std::max(deepest, child.depth + 1);
        if (deepest > DEEPEST_PARTS)
            return Fail(GlyphName(glyph) + " nests its parts more than " + std::to_string(DEEPEST_PARTS) + " deep");
        if (child.points == 0) continue;
        points += child.points;
        if (points > MOST_POINTS) return Fail(GlyphName(glyph) + " is made of too many outline points");
        // The reader scales the part's points by the lengths of the matrix's columns as well.
        if (!placement.Place(child.stored, stored) || !placement.Place(child.drawn, drawn))
            return Fail(GlyphName(glyph) + " places a part outside the coordinates the reader keeps");
    }
    if (!drawn.Inside(HeaderBox(start))) return Fail(GlyphName(glyph) + " places a part outside its box");
    Outline& outline = _outlines[glyph];
    outline.drawn = drawn;
    outline.stored = stored;
    outline.stored.Include(drawn);
    outline.points = points;
    outline.depth = deepest;
    return true;
}

}  // namespace engine::true_type_detail
