/*
 * Gathers a frame's shapes into one shared vertex array and turns them into sorted, merged
 * batches. An Add call opens an item with `BeginItem`, appends vertices and closes it with
 * `EndItem`, so an item is a range of that array plus its order, texture and clip. The three steps
 * must not interleave with another item's, since the range is worked out from the array's size
 * before and after. `Build` sorts the items, not the vertices, then copies the ranges out in the
 * new order and leaves the list as it was.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace draw_list_detail {

// No clip at all counts as not empty, because it allows the whole screen. The negated comparison
// also makes a NaN size count as empty.
bool ClipIsEmpty(const DrawClip& clip) {
    return clip && !(clip->width > 0.0f && clip->height > 0.0f);
}

}  // namespace draw_list_detail

void DrawList::Clear() {
    _items.clear();
    _vertices.clear();
    _clips.clear();
}

// Works on edges rather than sizes. For x ranges 0..10 and 20..30, `xMin` is 20 and `xMax` is 10,
// so the width of -10 is raised to 0.
DrawClip DrawList::Intersect(DrawClip a, DrawClip b) {
    if (!a) return b;
    if (!b) return a;
    const float xMin = std::max(a->XMin(), b->XMin());
    const float yMin = std::max(a->YMin(), b->YMin());
    const float xMax = std::min(a->XMax(), b->XMax());
    const float yMax = std::min(a->YMax(), b->YMax());
    // Apart, the clip is empty where they would have met, so nothing inside it draws.
    return Rect{xMin, yMin, std::max(0.0f, xMax - xMin), std::max(0.0f, yMax - yMin)};
}

void DrawList::PushClip(Rect rect) {
    // A rectangle that is not a number lets nothing through rather than everything.
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        rect = {};
    }
    // With no clip in force `Intersect` returns the rectangle unchanged, so a negative size has to
    // be raised to zero here.
    rect.width = std::max(0.0f, rect.width);
    rect.height = std::max(0.0f, rect.height);
    // The result has a value because `rect` is one of the two inputs. Each stack entry is already
    // narrowed by those below it, so the top one alone is the clip in force.
    _clips.push_back(*Intersect(CurrentClip(), rect));
}

void DrawList::PopClip() {
    assert(!_clips.empty() && "DrawList: PopClip without a matching PushClip");
    if (!_clips.empty()) _clips.pop_back();
}

// Opens an item at the current end of `_vertices`. Its vertex count stays 0 until `EndItem` fills
// it in.
void DrawList::BeginItem(Kind kind, TextureId texture, DrawOrder order) {
    // A depth that is not a number would break the sort's ordering; it draws as depth 0.
    if (!std::isfinite(order.depth)) order.depth = 0.0f;
    Item item;
    item.kind = kind;
    item.texture = texture;
    item.order = order;
    item.clip = CurrentClip();
    item.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    _items.push_back(item);
}

// Closes the item `BeginItem` added last, so one must be open. An item that starts at vertex 6
// when the array now holds 12 gets a count of 6. One that gained no vertices is removed, which
// keeps empty batches out of `Build`.
void DrawList::EndItem() {
    Item& item = _items.back();
    item.vertexCount = static_cast<std::uint32_t>(_vertices.size()) - item.firstVertex;
    if (item.vertexCount == 0) _items.pop_back();
}

// Screen y runs up while v runs down, so the bottom corners take the lower edge's v,
// `uvBottomRight.y`. The two triangles share the diagonal from bottom left to top right.
void DrawList::AddQuad(Vector2 min, Vector2 max, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color) {
    const DrawVertex bottomLeft{{min.x, min.y}, color, {uvTopLeft.x, uvBottomRight.y}};
    const DrawVertex bottomRight{{max.x, min.y}, color, {uvBottomRight.x, uvBottomRight.y}};
    const DrawVertex topRight{{max.x, max.y}, color, {uvBottomRight.x, uvTopLeft.y}};
    const DrawVertex topLeft{{min.x, max.y}, color, {uvTopLeft.x, uvTopLeft.y}};
    _vertices.insert(_vertices.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void DrawList::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color, DrawOrder order) {
    const DrawVertex corners[] = {{a, color, {}}, {b, color, {}}, {c, color, {}}};
    AddTriangles(corners, order);
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, DrawOrder order, TextureId texture) {
    // Rounds down to whole triangles: 7 vertices give 7 - 1 = 6.
    const std::size_t whole = vertices.size() - vertices.size() % 3;
    BeginItem(Kind::Triangles, texture, order);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(whole));
    EndItem();
}

void DrawList::AddRect(Rect rect, Color color, DrawOrder order) {
    // Written as a negated test so that a NaN size is turned away too.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    BeginItem(Kind::Triangles, NO_TEXTURE, order);
    AddQuad({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {}, {}, color);
    EndItem();
}

void DrawList::AddTexturedQuad(TextureId texture, Rect screen, Rect uv, Color tint, DrawOrder order) {
    if (!(screen.width > 0.0f) || !(screen.height > 0.0f)) return;
    BeginItem(Kind::TexturedQuad, texture, order);
    AddQuad({screen.x, screen.y}, {screen.x + screen.width, screen.y + screen.height}, {uv.x, uv.y},
            {uv.x + uv.width, uv.y + uv.height}, tint);
    EndItem();
}

void DrawList::AddGlyphRun(TextureId atlas, std::span<const GlyphQuad> glyphs, Color color, DrawOrder order) {
    BeginItem(Kind::GlyphRun, atlas, order);
    for (const GlyphQuad& glyph : glyphs) {
        // Glyphs without ink, such as spaces, add no vertices. If that leaves the run with none,
        // `EndItem` drops the item.
        if (!(glyph.screen.width > 0.0f) || !(glyph.screen.height > 0.0f)) continue;
        AddQuad({glyph.screen.x, glyph.screen.y},
                {glyph.screen.x + glyph.screen.width, glyph.screen.y + glyph.screen.height}, {glyph.uv.x, glyph.uv.y},
                {glyph.uv.x + glyph.uv.width, glyph.uv.y + glyph.uv.height}, color);
    }
    EndItem();
}

void DrawList::AddFrame(const DrawFrame& frame, DrawOrder order) {
    for (const DrawBatch& batch : frame.batches) {
        // Widened before the addition, so where `size_t` is 64 bits the sum cannot wrap around and
        // slip under the bounds check.
        const std::size_t end = std::size_t{batch.firstVertex} + batch.vertexCount;
        if (batch.vertexCount == 0 || end > frame.vertices.size()) continue;
        BeginItem(Kind::Triangles, batch.texture, order);
        // `BeginItem` has just stored the clip in force here; the batch's own clip narrows it
        // further.
        _items.back().clip = Intersect(batch.clip, CurrentClip());
        const auto begin = frame.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex);
        _vertices.insert(_vertices.end(), begin, begin + static_cast<std::ptrdiff_t>(batch.vertexCount));
        EndItem();
    }
}

DrawFrame DrawList::Build() const {
    // Pointers into `_items` keep the sort from moving whole items; they stay valid because
    // nothing is added to the list during the build.
    std::vector<const Item*> sorted;
    sorted.reserve(_items.size());
    for (const Item& item : _items) {
        if (!draw_list_detail::ClipIsEmpty(item.clip)) sorted.push_back(&item);
    }
    // Depth 5 on layer 0 comes before depth 2 on layer 0, and both before anything on layer 1. The
    // sort must be stable: ties keep the order they were added in, which is what holds the batches
    // of an `AddFrame` together in sequence.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) {
        if (a->order.layer != b->order.layer) return a->order.layer < b->order.layer;
        return a->order.depth > b->order.depth;
    });

    DrawFrame frame;
    frame.clearColor = _clearColor;
    frame.vertices.reserve(_vertices.size());
    for (const Item* item : sorted) {
        const auto first = static_cast<std::uint32_t>(frame.vertices.size());
        const auto begin = _vertices.begin() + static_cast<std::ptrdiff_t>(item->firstVertex);
        frame.vertices.insert(frame.vertices.end(), begin, begin + static_cast<std::ptrdiff_t>(item->vertexCount));
        // The item's vertices were just appended right behind the last batch's, so merging only
        // needs a larger count: two plain rectangles become one batch of 12. Only the last batch
        // is tried, since joining an earlier one would paint this item before those in between.
        if (!frame.batches.empty() && frame.batches.back().texture == item->texture &&
            frame.batches.back().clip == item->clip) {
            frame.batches.back().vertexCount += item->vertexCount;
        } else {
            frame.batches.emplace_back(item->texture, first, item->vertexCount, item->clip);
        }
    }
    return frame;
}

}  // namespace engine
