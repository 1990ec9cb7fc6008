/*
 * Turns the images and texts of a scene's canvases into triangles on a draw list. `Draw` collects
 * the canvases, orders them and walks each tree, carrying an opacity that groups change on the way
 * down. Geometry is built in an object's local units and mapped by `ToScreen`, which reads the
 * shared `_localToWorld`, `_worldSpace` and `_view`, so these must be set before a vertex is
 * pushed. Sprite textures and glyph atlases are made at first use and kept, keyed by the address
 * of their sprite or font.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/TextureSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

namespace ui_renderer_detail {

constexpr float PI = 3.14159265358979f;

// The weights add up to 1, so the result stays within the range of its inputs and serves both the
// 0..255 bytes of `GreyCopy` and the float colours of `Grey`.
float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

TexturePixels GreyCopy(const TexturePixels& source) {
    TexturePixels grey = source;
    // Stops before an incomplete last pixel and leaves the alpha byte alone: (255, 0, 0, 128) has
    // a luminance of 76.2 and becomes (76, 76, 76, 128).
    for (std::size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
        const float l = Luminance(grey.rgba[i], grey.rgba[i + 1], grey.rgba[i + 2]);
        const auto byte = static_cast<std::uint8_t>(std::clamp(std::lround(l), 0L, 255L));
        grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = byte;
    }
    return grey;
}

// The share of a line's free width that goes to its left, the same number in both fields. A 40
// wide line centred in a 100 wide rectangle starts 60 * 0.5 = 30 in.
Vector2 HorizontalSpan(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            return {0.0f, 0.0f};
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            return {0.5f, 0.5f};
        default:
            return {1.0f, 1.0f};
    }
}

// 0 for lines hanging from the top, 0.5 centred, 1 resting on the bottom.
float VerticalShare(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            return 0.0f;
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right:
            return 0.5f;
        default:
            return 1.0f;
    }
}

}  // namespace ui_renderer_detail

UiRenderer::UiRenderer(TextureSet& textures, Options options) : _textures(textures), _options(options) {}

// Gives back the plain and the grey texture of each sprite, so the texture set must still be alive
// here.
UiRenderer::~UiRenderer() {
    for (auto& [sprite, entry] : _sprites) {
        if (entry.texture != NO_TEXTURE) _textures.Remove(entry.texture);
        if (entry.grey != NO_TEXTURE) _textures.Remove(entry.grey);
    }
}

// A null object also drops the callback, releasing whatever it captured. `DrawTree` uses the kept
// pointer only to compare addresses.
void UiRenderer::SetInsert(const GameObject* object, InsertDraw draw) {
    _insertObject = object;
    _insertDraw = object != nullptr ? std::move(draw) : InsertDraw{};
}

Color UiRenderer::Grey(Color color) {
    const float l = ui_renderer_detail::Luminance(color.r, color.g, color.b);
    return {l, l, l, color.a};
}

void UiRenderer::Draw(const Scene& scene, DrawList& list, const Camera* worldCamera) {
    _list = &list;
    _camera = worldCamera;
    _view.reset();
    // The projection is a snapshot for this one call, so the camera must already be in its place
    // for the frame. Without a camera `_view` stays empty.
    if (_camera != nullptr) _view.emplace(*_camera);
    _imagesDrawn = 0;
    _glyphsDrawn = 0;
    _canvases.clear();
    for (const GameObject* root : scene.Roots())
        FindCanvases(*root);
    // World-space canvases lie in the street, under every overlay; overlays by sort order, ties in scene
    // order. An insertion sort: stable, and it needs no buffer of its own.
    auto before = [](const CanvasEntry& a, const CanvasEntry& b) {
        // Two world-space canvases compare as equal whatever their sort orders, which leaves them
        // in scene order.
        if (a.worldSpace != b.worldSpace) return a.worldSpace;
        return !a.worldSpace && a.sortOrder < b.sortOrder;
    };
    // An entry moves forward only while it is strictly before its neighbour, so equal ones never
    // pass each other. An overlay of order 5, a world-space canvas and an overlay of order 0 end
    // up as world-space, 0, 5.
    for (std::size_t i = 1; i < _canvases.size(); ++i) {
        for (std::size_t j = i; j > 0 && before(_canvases[j], _canvases[j - 1]); --j)
            std::swap(_canvases[j], _canvases[j - 1]);
    }
    for (const CanvasEntry& canvas : _canvases) {
        // A world-space canvas has no place on the screen without a projection, so it is left out.
        if (canvas.worldSpace && _camera == nullptr) continue;
        _worldSpace = canvas.worldSpace;
        // The walk starts at the canvas, so the groups above it have to be folded in first.
        DrawTree(*canvas.root, AncestorAlpha(*canvas.root));
    }
    // The list belongs to the caller and is borrowed for the length of this call.
    _list = nullptr;
}

float UiRenderer::GroupAlpha(const GameObject& object, float alpha) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (component == nullptr) continue;
        const auto* group = Kinds::As<InputGroup>(*component, _kinds.Of(*component));
        if (group == nullptr || !group->Enabled()) continue;
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    return alpha;
}

float UiRenderer::AncestorAlpha(const GameObject& object) {
    // Walk up to the top, then fold the groups down, so a group that ignores its parents starts afresh.
    const Transform* chain[64];
    int count = 0;
    // Starts at the parent because `DrawTree` applies the object's own groups itself, and they
    // would otherwise count twice. At most 64 ancestors are gathered, the nearest first.
    for (const Transform* t = object.Transform().Parent(); t != nullptr && count < 64; t = t->Parent())
        chain[count++] = t;
    float alpha = 1.0f;
    while (count > 0)
        alpha = GroupAlpha(chain[--count]->GameObject(), alpha);
    return alpha;
}

// The first match in component order, enabled or not, so callers check `Enabled` themselves.
template <class T>
const T* UiRenderer::First(const GameObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (component == nullptr) continue;
        if (const T* match = Kinds::As<T>(*component, _kinds.Of(*component))) return match;
    }
    return nullptr;
}

void UiRenderer::FindCanvases(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    // A disabled canvas does not end the search: the walk goes on below it, and enabled canvases
    // found there become roots of their own.
    if (const Canvas* canvas = First<Canvas>(object); canvas != nullptr && canvas->Enabled()) {
        _canvases.push_back({&object, canvas->SortOrder(), canvas->Mode() == Canvas::RenderMode::WorldSpace});
        return;  // a canvas inside this one is drawn as part of its tree
    }
    const Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i)
        FindCanvases(t.GetChild(i)->GameObject());
}

// Draws an object's own graphics in component order, then the insert, then the children, so later
// triangles follow the ones they should cover. An inactive object ends the walk for its whole
// subtree.
void UiRenderer::DrawTree(const GameObject& object, float alpha) {
    if (!object.ActiveInHierarchy()) return;
    alpha = GroupAlpha(object, alpha);
    const RectTransform* rectTransform = object.GetRectTransform();
    // The mask clips the object's own graphics as well as its subtree's.
    bool masked = false;
    if (rectTransform != nullptr) {
        const RectMask* mask = First<RectMask>(object);
        if (mask != nullptr && mask->Enabled()) {
            // `ToScreenRect` reads `_localToWorld`, which may still hold another object's matrix.
            // The drawing block below sets it again because it also runs for objects without a
            // mask.
            _localToWorld = object.Transform().LocalToWorldMatrix();
            _list->PushClip(ToScreenRect(rectTransform->GetRect()));
            masked = true;
        }
    }
    if (alpha > 0.0f && rectTransform != nullptr) {
        _localToWorld = object.Transform().LocalToWorldMatrix();
        // One component gives at most one graphic, and a disabled one is skipped without affecting
        // its siblings or the object's children.
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const Component* component = object.GetComponentAt(i);
            if (component == nullptr || !component->Enabled()) continue;
            const unsigned kinds = _kinds.Of(*component);
            if (const auto* image = Kinds::As<Image>(*component, kinds)) {
                DrawImage(*image, alpha);
            } else if (const auto* text = Kinds::As<Text>(*component, kinds)) {
                DrawText(*text, alpha);
            }
        }
        // The insert comes after the object's own graphics and before its children, inside the
        // clip when the object is masked. It is skipped along with the graphics when the alpha is
        // zero.
        if (&object == _insertObject && _insertDraw) {
            _localToWorld = object.Transform().LocalToWorldMatrix();
            _insertDraw(*_list, ToScreenRect(rectTransform->GetRect()), _options.layer);
        }
    }
    // A faded-out group hides its subtree too, but its children still lay out and may have their own
    // group that ignores its parents.
    const Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i)
        DrawTree(t.GetChild(i)->GameObject(), alpha);
    // Popped after the children so that the clip covers the subtree, and only if this call pushed
    // it, which keeps pushes and pops paired.
    if (masked) _list->PopClip();
}

// On an overlay canvas the world x and y already are the screen position; a world-space canvas
// goes through the camera's projection, and the depth is dropped.
Vector2 UiRenderer::ToScreen(float x, float y) const {
    const Vector3 world = _localToWorld.MultiplyPoint3x4({x, y, 0.0f});
    if (!_worldSpace || !_view) return {world.x, world.y};
    const Vector3 screen = _view->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// The upright box around the four mapped corners. For a turned rectangle it is larger than the
// shape: a 10 by 10 square turned by 45 degrees gives a box about 14.1 wide and high, and a mask
// clips to that box.
Rect UiRenderer::ToScreenRect(Rect local) const {
    const Vector2 corners[4] = {ToScreen(local.XMin(), local.YMin()), ToScreen(local.XMin(), local.YMax()),
                                ToScreen(local.XMax(), local.YMax()), ToScreen(local.XMax(), local.YMin())};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void UiRenderer::PushVertex(std::vector<DrawVertex>& out, float x, float y, float u, float v, Color color) const {
    out.push_back({ToScreen(x, y), color, {u, v}});
}

// `v0` belongs to the bottom edge and `v1` to the top one. Texture rows count from the top, so a
// whole picture is passed as `v0` = 1 and `v1` = 0.
void UiRenderer::PushQuad(std::vector<DrawVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0,
                          float u1, float v1, Color color) const {
    // Written as negated comparisons so that NaN is rejected together with empty and inverted
    // quads. `PushSliced` relies on this to lose its strips of no size.
    if (!(x1 > x0) || !(y1 > y0)) return;
    const DrawVertex bottomLeft{ToScreen(x0, y0), color, {u0, v0}};
    const DrawVertex bottomRight{ToScreen(x1, y0), color, {u1, v0}};
    const DrawVertex topRight{ToScreen(x1, y1), color, {u1, v1}};
    const DrawVertex topLeft{ToScreen(x0, y1), color, {u0, v1}};
    // Two triangles that share the diagonal from bottom left to top right and wind the same way.
    out.push_back(bottomLeft);
    out.push_back(bottomRight);
    out.push_back(topRight);
    out.push_back(bottomLeft);
    out.push_back(topRight);
    out.push_back(topLeft);
}

void UiRenderer::PushRadial(Rect rect, float amount, Color color) {
    // Clockwise from the top: a fan from the centre through the rectangle's edge, with a corner wherever
    // the swept angle passes one, so the cut follows the rectangle and not a circle.
    const float end = amount * 2.0f * ui_renderer_detail::PI;
    auto edgePoint = [&](float angle, float& x, float& y, float& u, float& v) {
        const float dx = std::sin(angle);
        const float dy = std::cos(angle);
        // Dividing by the larger component pushes the point from the unit circle out to the square
        // around it. At 45 degrees both are about 0.707, which gives (1, 1): u = 1 and v = 0, the
        // top right corner.
        const float reach = std::max(std::fabs(dx), std::fabs(dy));
        const float nx = dx / reach;
        const float ny = dy / reach;
        u = (nx + 1.0f) * 0.5f;
        v = 1.0f - (ny + 1.0f) * 0.5f;
        x = rect.x + u * rect.width;
        y = rect.y + (1.0f - v) * rect.height;
    };
    const float cx = rect.x + rect.width * 0.5f;
    const float cy = rect.y + rect.height * 0.5f;
    float previous = 0.0f;
    float px = 0.0f;
    float py = 0.0f;
    float pu = 0.0f;
    float pv = 0.0f;
    edgePoint(0.0f, px, py, pu, pv);
    // The first four stops are the corners at 45, 135, 225 and 315 degrees, the fifth is the end
    // of the sweep. An amount of 0.5 ends at 180 degrees and makes three triangles, up to 45, 135
    // and 180; a full one makes five.
    for (int corner = 0; corner <= 4; ++corner) {
        const float angle = corner < 4 ? (0.25f + 0.5f * static_cast<float>(corner)) * ui_renderer_detail::PI : end;
        const float next = std::min(angle, end);
        if (next <= previous) continue;
        float x = 0.0f;
        float y = 0.0f;
        float u = 0.0f;
        float v = 0.0f;
        edgePoint(next, x, y, u, v);
        PushVertex(_scratch, cx, cy, 0.5f, 0.5f, color);
        PushVertex(_scratch, px, py, pu, pv, color);
        PushVertex(_scratch, x, y, u, v, color);
        previous = next;
        px = x;
        py = y;
        pu = u;
        pv = v;
        if (next >= end) break;
    }
}

void UiRenderer::PushSliced(Rect rect, const SpriteArt& art, Color color) {
    // Both sizes are above zero, because `Entry` drops art whose pixels are not valid, so the
    // divisions below are defined.
    const auto pw = static_cast<float>(art.pixels.width);
    const auto ph = static_cast<float>(art.pixels.height);
    float left = art.borderLeft;
    float right = art.borderRight;
    float bottom = art.borderBottom;
    float top = art.borderTop;
    // A rectangle smaller than its borders shrinks them evenly rather than overlapping them.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each, leaving a middle
        // column of no width.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
    // Taken from the art's own borders and not from the shrunk ones, so a small rectangle squeezes
    // the whole edge instead of cropping it. With 16 pixel borders on a 64 pixel picture the cuts
    // are at 0.25 and 0.75.
    const float us[4] = {0.0f, art.borderLeft / pw, 1.0f - art.borderRight / pw, 1.0f};
    const float vs[4] = {1.0f, 1.0f - art.borderBottom / ph, art.borderTop / ph, 0.0f};
    // A zero border makes a strip of no size that `PushQuad` drops, so art with just left and
    // right borders and a filled middle gives three quads.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (art.hollow && row == 1 && column == 1) continue;
            PushQuad(_scratch, xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row], us[column + 1],
                     vs[row + 1], color);
        }
    }
}

// Sends the vertices as one batch and empties the buffer for its next user. All of them must have
// been built with coordinates into `texture`.
void UiRenderer::Flush(std::vector<DrawVertex>& vertices, TextureId texture) {
    if (vertices.empty()) return;
    _list->AddTriangles(vertices, {_options.layer, 0.0f}, texture);
    vertices.clear();
}

void UiRenderer::DrawImage(const Image& image, float alpha) {
    const Rect rect = image.GameObject().GetRectTransform()->GetRect();
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    // Greying takes two steps: the colour here, and further down the grey copy of the picture in
    // place of the plain one.
    Color color = image.Grayscale() ? Grey(image.GetColor()) : image.GetColor();
    color.a *= alpha;
    if (!(color.a > 0.0f)) return;
    // With no sprite, or one without art, the texture stays `NO_TEXTURE` and the rectangle is
    // still drawn in its colour.
    const SpriteTexture* entry = image.GetSprite() ? Entry(image.GetSprite()) : nullptr;
    TextureId texture = NO_TEXTURE;
    if (entry != nullptr && entry->art != nullptr) texture = TextureFor(image.GetSprite(), image.Grayscale());

    _scratch.clear();
    // Filling is decided before slicing, so a filled image stretches its whole picture and ignores
    // the borders.
    if (image.GetType() == Image::Type::Filled) {
        const float amount = image.FillAmount();
        if (!(amount > 0.0f)) return;
        switch (image.GetFillMethod()) {
            case Image::FillMethod::Horizontal:
                // The rectangle and the texture are cut by the same share, which uncovers the
                // picture rather than squeezing it: 0.25 of a 200 wide image draws 50 units with u
                // from 0 to 0.25.
                PushQuad(_scratch, rect.x, rect.y, rect.x + rect.width * amount, rect.YMax(), 0.0f, 1.0f, amount, 0.0f,
                         color);
                break;
            case Image::FillMethod::Vertical:
                // Grows from the bottom, where v is 1, so an amount of 0.25 covers v from 1 to
                // 0.75.
                PushQuad(_scratch, rect.x, rect.y, rect.XMax(), rect.y + rect.height * amount, 0.0f, 1.0f, 1.0f,
                         1.0f - amount, color);
                break;
            case Image::FillMethod::Radial360:
                PushRadial(rect, amount, color);
                break;
        }
    } else if (texture != NO_TEXTURE && entry->art->Sliced()) {
        // A texture other than `NO_TEXTURE` implies that the entry and its art exist.
        PushSliced(rect, *entry->art, color);
    } else {
        PushQuad(_scratch, rect.x, rect.y, rect.XMax(), rect.YMax(), 0.0f, 1.0f, 1.0f, 0.0f, color);
    }
    // An image whose quads were all dropped is not counted.
    if (!_scratch.empty()) ++_imagesDrawn;
    Flush(_scratch, texture);
}

// NaN, infinity, zero and negative values fall back to 1, because `DrawText` divides by this
// scale.
void UiRenderer::SetPixelScale(float devicePixelsPerUnit) {
    _pixelScale = std::isfinite(devicePixelsPerUnit) && devicePixelsPerUnit > 0.0f ? devicePixelsPerUnit : 1.0f;
}

void UiRenderer::DrawText(const Text& text, float alpha) {
    const std::shared_ptr<const Font>& font = text.GetFont();
    if (font == nullptr || text.GetText().empty()) return;
    GlyphAtlas* atlas = AtlasFor(font);
    if (atlas == nullptr) return;
    Color base = text.GetColor();
    base.a *= alpha;
    if (!(base.a > 0.0f)) return;

    const Rect rect = text.GameObject().GetRectTransform()->GetRect();
    const TextLayout& layout = text.Layout();
    const float size = text.FontSize();
    // Glyphs are rasterised for the size they take on the screen, which scale tweens change.
    const Vector2 origin = ToScreen(rect.x, rect.y);
    // The longer of the two mapped unit steps, so a label stretched along one axis is rasterised
    // for that axis.
    const float scale = std::max((ToScreen(rect.x + 1.0f, rect.y) - origin).Magnitude(),
                                 (ToScreen(rect.x, rect.y + 1.0f) - origin).Magnitude());
    // Rasterised for the device's pixels, with each glyph's corner on a whole one: a glyph drawn between
    // pixels smears, and at small sizes an "r" beside an "n" then reads as an "m".
    const float pixels = scale * _pixelScale;
    float screenSize = size * pixels;
    // A label scaled down to nothing also leaves here, before `toLocal` would divide by a `pixels`
    // of zero.
    if (!(screenSize > 0.5f)) return;
    // A small text is drawn at the whole pixel size nearest its own, so its glyphs map texel for pixel.
    if (screenSize <= static_cast<float>(GlyphAtlas::SMALL_RASTER_SIZE))
        screenSize = std::max(1.0f, std::round(screenSize));
    // The length of one device pixel in local units. It comes from the true scale and not from the
    // rounded size, so a text of 13.4 pixels rasterised at 13 is drawn at 13 and not stretched
    // back.
    const float toLocal = 1.0f / pixels;
    const Vector2 across = ToScreen(rect.x + 1.0f, rect.y) - origin;
    const Vector2 up = ToScreen(rect.x, rect.y + 1.0f) - origin;
    // Snapping is only meaningful for an upright label; a turned one keeps its exact place.
    const bool upright = across.y == 0.0f && up.x == 0.0f && across.x != 0.0f && up.y != 0.0f;
    // Finds the distance to the nearest whole device pixel and turns it back into local units.
    // With a pixel scale of 2 and one screen unit per local unit, an x at 10.3 is pixel 20.6; it
    // moves by 0.4 / 2 = 0.2 to 10.5, which is pixel 21. The upright test also keeps both divisors
    // from being zero.
    auto snap = [&](float& x, float& y) {
        if (!upright) return;
        const Vector2 at = ToScreen(x, y);
        const float px = at.x * _pixelScale;
        const float py = at.y * _pixelScale;
        x += (std::round(px) - px) / (_pixelScale * across.x);
        y += (std::round(py) - py) / (_pixelScale * up.y);
    };

    const Vector2 span = ui_renderer_detail::HorizontalSpan(text.Alignment());
    // A 40 high block centred in a 100 high rectangle starts 30 below its top. A block taller than
    // the rectangle has negative free space and, when centred, sticks out evenly at both ends.
    const float blockTop =
        rect.YMax() - (rect.height - layout.Height()) * ui_renderer_detail::VerticalShare(text.Alignment());
    const float spriteMiddle = (font->Ascent(size) + font->Descent(size)) * 0.5f;
    const int visible = text.MaxVisibleCharacters();
    int shown = 0;

    _scratch.clear();
    for (int lineIndex = 0; lineIndex < layout.LineCount() && shown < visible; ++lineIndex) {
        const TextLine& line = layout.Lines()[static_cast<std::size_t>(lineIndex)];
        const float lineX = rect.x + (rect.width - line.width) * span.x;
        const float baseline = blockTop - layout.Ascent() - static_cast<float>(lineIndex) * layout.LineHeight();
        for (const TextCharacter& character : line.characters) {
            if (shown >= visible) break;
            // Counted before the glyph is looked up, so a character that draws nothing still uses
            // up a place: with two visible characters "a b" shows the "a" and its space.
            ++shown;
            // A character's own colour replaces the label's red, green and blue, but its alpha is
            // multiplied by `base.a`, so it fades with the label and its groups.
            Color color = base;
            if (character.color)
                color = {character.color->r, character.color->g, character.color->b, character.color->a * base.a};
            if (character.kind == TextRun::Kind::Glyphs) {
                GlyphPlacement glyph;
                // Skipping a character leaves no mark on the rest, since positions come from the
                // layout and not from a running pen.
                if (!atlas->Find(character.codepoint, screenSize, glyph) || glyph.Empty()) continue;
                float x0 = lineX + character.x + glyph.left * toLocal;
                float y1 = baseline + glyph.top * toLocal;
                // Only the top left corner is snapped. The other edges are measured from it, so
                // the glyph moves as a whole and keeps its size.
                snap(x0, y1);
                PushQuad(_scratch, x0, y1 - glyph.height * toLocal, x0 + glyph.width * toLocal, y1, glyph.uv.x,
                         glyph.uv.y + glyph.uv.height, glyph.uv.x + glyph.uv.width, glyph.uv.y, color);
                ++_glyphsDrawn;
            } else if (character.kind == TextRun::Kind::Sprite && _inline) {
                const std::shared_ptr<const Sprite> sprite = _inline(character.sprite);
                if (!sprite) continue;
                const TextureId texture = TextureFor(sprite, false);
                if (texture == NO_TEXTURE) continue;
                // An inline picture keeps its own colours; only the label's fade reaches it.
                const Color tint{1.0f, 1.0f, 1.0f, base.a};
                // The picture is a square with the character's advance as its side: an advance of
                // 20 reaches 10 above and 10 below the middle.
                const float half = character.advance * 0.5f;
                const float x0 = lineX + character.x;
                const float middle = baseline + spriteMiddle;
                PushQuad(_spriteScratch, x0, middle - half, x0 + character.advance, middle + half, 0.0f, 1.0f, 1.0f,
                         0.0f, tint);
                // Sprites use a buffer of their own because `_scratch` is still gathering glyphs
                // for the atlas texture. Each is sent at once, so a label's pictures come before
                // its glyphs in the list.
                Flush(_spriteScratch, texture);
            }
        }
    }
    // The glyphs of all lines share the atlas texture and go out in a single batch.
    Flush(_scratch, atlas->Texture());
}

const UiRenderer::SpriteTexture* UiRenderer::Entry(const std::shared_ptr<const Sprite>& sprite) {
    auto found = _sprites.find(sprite.get());
    if (found != _sprites.end()) return &found->second;
    SpriteTexture entry;
    // Holding the sprite keeps its address from being reused by another one, which would then find
    // this entry in the map.
    entry.keep = sprite;
    entry.art = _art ? _art(*sprite) : nullptr;
    // Art with mismatched pixels counts as none. The entry is stored even so, and the art source
    // is not asked again for this sprite while it stays in the map.
    if (entry.art != nullptr && !entry.art->pixels.Valid()) entry.art = nullptr;
    if (entry.art != nullptr) entry.texture = _textures.Add(entry.art->pixels);
    return &_sprites.emplace(sprite.get(), std::move(entry)).first->second;
}

TextureId UiRenderer::TextureFor(const std::shared_ptr<const Sprite>& sprite, bool grey) {
    if (!sprite) return NO_TEXTURE;
    // Makes sure the entry exists, which is why the lookup below is used without a check.
    Entry(sprite);
    SpriteTexture& entry = _sprites.find(sprite.get())->second;
    if (entry.art == nullptr) return NO_TEXTURE;
    if (!grey) return entry.texture;
    // The grey copy is made the first time it is asked for; until then `NO_TEXTURE` marks it as
    // missing.
    if (entry.grey == NO_TEXTURE) entry.grey = _textures.Add(ui_renderer_detail::GreyCopy(entry.art->pixels));
    return entry.grey;
}

GlyphAtlas* UiRenderer::AtlasFor(const std::shared_ptr<const Font>& font) {
    if (font == nullptr) return nullptr;
    auto found = _atlases.find(font.get());
    if (found != _atlases.end()) return found->second.atlas.get();
    FontAtlas entry;
    // As with sprites, the entry holds the font so that its address stays a valid key.
    entry.keep = font;
    if (!font->IsFixed() && _fontFiles) {
        if (std::optional<std::string> bytes = _fontFiles(*font)) {
            entry.atlas = GlyphAtlas::Create(std::move(*bytes), _textures, nullptr, _options.atlasInitialSize,
                                             _options.atlasMaxSize);
        }
    }
    // Stored even when no atlas came about (a fixed font, no bytes), so later labels get null from
    // the map without the file being read again.
    return _atlases.emplace(font.get(), std::move(entry)).first->second.atlas.get();
}

}  // namespace engine
