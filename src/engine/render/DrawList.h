#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

/// A texture as the draw list names it; the backend keeps the pixels under this id. 0 means no texture.
using TextureId = std::uint32_t;
inline constexpr TextureId NO_TEXTURE = 0;

/// A corner of a triangle: a position in logical screen pixels (origin bottom left, y up), a colour that
/// tints the texture (or is the colour, without one), and texture coordinates (0..1, v down the image's
/// rows, so v = 0 is the image's top row).
struct DrawVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

/// Where an item falls in the painter's order: layers are drawn from low to high, and within a layer the
/// farther item (greater depth) first; items that tie keep the order they were added in.
struct DrawOrder {
    int layer = 0;
    float depth = 0.0f;
};

/// One glyph of a text run: where it goes on the screen and where it sits in the font's atlas.
struct GlyphQuad {
    Rect screen;
    /// `x`, `y` is the glyph's top-left corner in the atlas (0..1, v down), `width`, `height` its size.
    Rect uv;
};

/// The part of the screen an item may paint, in logical pixels (origin bottom left); none paints anywhere.
using DrawClip = std::optional<Rect>;

/// A run of consecutive triangles that share a texture and a clip, ready for one draw call.
struct DrawBatch {
    TextureId texture = NO_TEXTURE;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    DrawClip clip;

    DrawBatch() = default;
    DrawBatch(TextureId textureId, std::uint32_t first, std::uint32_t count, DrawClip clipRect = std::nullopt)
        : texture(textureId), firstVertex(first), vertexCount(count), clip(clipRect) {}
};

/// A frame's drawing in painter's order: every backend draws `batches` in order, each as a triangle list
/// over `vertices`, after filling the screen with `clearColor`.
struct DrawFrame {
    Color clearColor = Color::Black();
    std::vector<DrawVertex> vertices;
    std::vector<DrawBatch> batches;
};

/// What a frame draws, independent of the backend that draws it: coloured triangles, textured quads and
/// glyph runs, each with its place in the painter's order.
///
/// Filled once per frame by the renderer (and by the app while screens have no drawable parts), handed to
/// the backend, and cleared for the next frame. `Build` sorts the items and merges neighbours that share
/// a texture and a clip, so a flat-shaded scene goes to the backend in a few calls.
///
/// Clips nest: `PushClip` narrows where the items added after it may paint (a scrolled list's viewport, the
/// garage preview's frame) until the matching `PopClip`. Each item keeps the clip that was in force when it
/// was added, so sorting never carries an item out of its viewport; an item whose clip is empty is dropped.
class DrawList {
public:
    enum class Kind { Triangles, TexturedQuad, GlyphRun };

    struct Item {
        Kind kind = Kind::Triangles;
        TextureId texture = NO_TEXTURE;
        DrawOrder order;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        DrawClip clip;
    };

    /// Forgets every item and every clip still pushed; the clear colour stays.
    void Clear();
    void SetClearColor(Color color) { _clearColor = color; }
    Color ClearColor() const { return _clearColor; }

    void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color, DrawOrder order = {});
    /// A triangle list: three vertices a triangle. A count that is not a multiple of three is a caller's
    /// bug; the incomplete last triangle is dropped.
    void AddTriangles(std::span<const DrawVertex> vertices, DrawOrder order = {}, TextureId texture = NO_TEXTURE);
    /// A flat rectangle, as two triangles. Empty or negative rectangles draw nothing.
    void AddRect(Rect rect, Color color, DrawOrder order = {});
    /// A rectangle of a texture: `uv`'s top-left corner (v down) lands on the screen rectangle's top left.
    void AddTexturedQuad(TextureId texture, Rect screen, Rect uv, Color tint, DrawOrder order = {});
    /// The glyphs of one text in one colour from one atlas, drawn as one item.
    void AddGlyphRun(TextureId atlas, std::span<const GlyphQuad> glyphs, Color color, DrawOrder order = {});

    /// A frame already in painter's order (another camera's view, drawn into a rectangle of the
    /// interface) as one piece of this list: its batches keep their order among themselves, all at
    /// `order`, each clipped by its own clip and the one in force here.
    void AddFrame(const DrawFrame& frame, DrawOrder order);

    /// Items added from now on paint only inside `rect` and inside the clip already in force.
    void PushClip(Rect rect);
    /// Back to the clip in force before the matching `PushClip`. A pop without a push is a caller's bug.
    void PopClip();
    /// The clip the next item gets; none when nothing is pushed.
    DrawClip CurrentClip() const { return _clips.empty() ? DrawClip{} : DrawClip{_clips.back()}; }
    /// The area both clips allow; none means the whole screen. Rectangles that do not meet give an empty one.
    static DrawClip Intersect(DrawClip a, DrawClip b);

    /// The items in the order they were added.
    const std::vector<Item>& Items() const { return _items; }
    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    bool Empty() const { return _items.empty(); }

    /// The frame in painter's order.
    DrawFrame Build() const;

private:
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color);
    void BeginItem(Kind kind, TextureId texture, DrawOrder order);
    void EndItem();

    Color _clearColor = Color::Black();
    std::vector<Rect> _clips;
    std::vector<Item> _items;
    std::vector<DrawVertex> _vertices;
};

}  // namespace engine
