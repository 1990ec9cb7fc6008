#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/ComponentKinds.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ScreenProjection.h"
#include "engine/render/SpriteArt.h"

namespace engine {

class Camera;
class Canvas;
class Font;
class GameObject;
class Image;
class InputGroup;
class RectMask;
class Scene;
class Text;
class TextureSet;
struct Sprite;

/// Draws the interface over the scene: every active canvas (overlay canvases by sort order, world-space
/// ones through the game camera first, under them), each in painter's order (a parent before its
/// children, later siblings on top). Images show their colour, their sprite (nine-sliced when its art has
/// borders), their fill (horizontal, vertical, radial) and their grey look; texts go through a glyph atlas
/// per font with their colour tags, inline sprites, alignment and visible-character count. Input groups
/// fade their subtree by their alpha. A `RectMask` clips its object's subtree to its rectangle on the
/// screen. Inactive objects and disabled graphics are skipped.
///
/// Owned by the app that paints frames, with the `TextureSet` its backend uploads from. The app hands it
/// where sprite pixels, inline sprites and font files come from; `Draw` runs once per painted frame after
/// the scene's draw. After the first frames have made their textures and glyphs, drawing the same
/// interface again allocates nothing outside the draw list.
class UiRenderer {
public:
    /// The picture a sprite shows, or null when the sprite has no art (it then draws as its colour).
    using ArtSource = std::function<const SpriteArt*(const Sprite&)>;
    /// The sprite of an inline `<sprite name=X>` tag, or null when there is none.
    using InlineSpriteSource = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;
    /// The TrueType bytes a font was read from, or nothing.
    using FontFileSource = std::function<std::optional<std::string>(const Font&)>;
    /// Adds the app's own drawing for an object: `screen` is the object's rectangle on the screen, and what
    /// is added at `layer` with depth 0 lands over the object's graphics and under its children.
    using InsertDraw = std::function<void(DrawList& list, Rect screen, int layer)>;

    struct Options {
        /// The draw list layer of the interface, above the scene's.
        int layer = 100;
        int atlasInitialSize = GlyphAtlas::INITIAL_SIZE;
        int atlasMaxSize = GlyphAtlas::MAX_SIZE;
    };

    explicit UiRenderer(TextureSet& textures) : UiRenderer(textures, Options{}) {}
    UiRenderer(TextureSet& textures, Options options);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void SetArtSource(ArtSource source) { _art = std::move(source); }
    void SetInlineSprites(InlineSpriteSource source) { _inline = std::move(source); }
    void SetFontFiles(FontFileSource source) { _fontFiles = std::move(source); }
    /// Draws `draw` into the interface at `object` (the garage preview's frame shows the garage camera's
    /// view there) while the object is drawn, inside the masks above it. Null `object` takes it away; one
    /// insert at a time.
    void SetInsert(const GameObject* object, InsertDraw draw);
    /// Device pixels per unit of the screen the interface is laid out on (the window's size over the
    /// logical screen's). Texts are rasterised at their size in device pixels and each glyph stands on a
    /// whole device pixel, so small texts stay sharp where the window scales the screen down. 1 by default.
    void SetPixelScale(float devicePixelsPerUnit);
    float PixelScale() const { return _pixelScale; }

    /// Adds the interface of `scene` to `list`; world-space canvases need `worldCamera` and are skipped
    /// without one.
    void Draw(const Scene& scene, DrawList& list, const Camera* worldCamera = nullptr);

    /// What the last `Draw` drew.
    std::size_t ImagesDrawn() const { return _imagesDrawn; }
    std::size_t GlyphsDrawn() const { return _glyphsDrawn; }
    /// The glyph atlas of `font`, made on first use; null when its file cannot be read (asked once).
    GlyphAtlas* AtlasFor(const std::shared_ptr<const Font>& font);
    /// The texture a sprite is drawn with (its grey copy when `grey`), made on first use; `NO_TEXTURE`
    /// when the sprite has no art.
    TextureId TextureFor(const std::shared_ptr<const Sprite>& sprite, bool grey);

    /// The grey look of a colour (its luminance), alpha kept.
    static Color Grey(Color color);

private:
    struct CanvasEntry {
        const GameObject* root = nullptr;
        int sortOrder = 0;
        bool worldSpace = false;
    };
    struct SpriteTexture {
        std::shared_ptr<const Sprite> keep;
        const SpriteArt* art = nullptr;
        TextureId texture = NO_TEXTURE;
        TextureId grey = NO_TEXTURE;
    };
    struct FontAtlas {
        std::shared_ptr<const Font> keep;
        std::unique_ptr<GlyphAtlas> atlas;
    };

    using Kinds = ComponentKinds<Canvas, InputGroup, RectMask, Image, Text>;

    void FindCanvases(const GameObject& object);
    /// The alpha the input groups on `object` leave for it, given what its parent had.
    float GroupAlpha(const GameObject& object, float alpha);
    /// The alpha the groups above a canvas root leave for it.
    float AncestorAlpha(const GameObject& object);
    /// The first component of `object` of the kind `T`, as `GetComponent` finds it.
    template <class T>
    const T* First(const GameObject& object);
    void DrawTree(const GameObject& object, float alpha);
    void DrawImage(const Image& image, float alpha);
    void DrawText(const Text& text, float alpha);
    const SpriteTexture* Entry(const std::shared_ptr<const Sprite>& sprite);
    /// Maps a point in the current object's local space to the screen.
    Vector2 ToScreen(float x, float y) const;
    /// The smallest screen rectangle around a rectangle of the current object's local space.
    Rect ToScreenRect(Rect local) const;
    void PushVertex(std::vector<DrawVertex>& out, float x, float y, float u, float v, Color color) const;
    /// A rectangle of local space from (x0, y0) to (x1, y1), showing the texture from (u0, v0) at its bottom
    /// left to (u1, v1) at its top right (v down the image).
    void PushQuad(std::vector<DrawVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                  float v1, Color color) const;
    void PushRadial(Rect rect, float amount, Color color);
    void PushSliced(Rect rect, const SpriteArt& art, Color color);
    void Flush(std::vector<DrawVertex>& vertices, TextureId texture);

    TextureSet& _textures;
    Options _options;
    float _pixelScale = 1.0f;
    ArtSource _art;
    InlineSpriteSource _inline;
    FontFileSource _fontFiles;
    const GameObject* _insertObject = nullptr;
    InsertDraw _insertDraw;

    DrawList* _list = nullptr;
    const Camera* _camera = nullptr;
    // The world camera's projection, taken once a frame for the world-space canvases.
    std::optional<ScreenProjection> _view;
    bool _worldSpace = false;
    Matrix4x4 _localToWorld;
    std::vector<CanvasEntry> _canvases;
    Kinds _kinds;
    std::vector<DrawVertex> _scratch;
    std::vector<DrawVertex> _spriteScratch;
    // Keyed by address and never walked for drawing; each entry keeps its sprite or font alive, so an
    // address is never reused while it is a key.
    std::map<const Sprite*, SpriteTexture> _sprites;
    std::map<const Font*, FontAtlas> _atlases;
    std::size_t _imagesDrawn = 0;
    std::size_t _glyphsDrawn = 0;
};

}  // namespace engine
