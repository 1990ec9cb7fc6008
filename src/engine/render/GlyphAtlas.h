#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"

namespace engine {

class TextureSet;

/// Where a rasterised glyph goes relative to the pen on the baseline, in pixels of the asked size (y up),
/// and where it sits in the atlas (uv, v down). A glyph without ink (a space) has an empty box.
struct GlyphPlacement {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Rect uv;

    bool Empty() const { return !(width > 0.0f) || !(height > 0.0f); }
};

/// The glyphs of one typeface rasterised on demand into one RGBA texture (white ink, coverage in alpha, so
/// a vertex colour tints it), shelf-packed, under one stable texture id of a `TextureSet`.
///
/// Made by the interface renderer for each font it draws, from the same TrueType bytes the font measures
/// with. Glyphs are rasterised at a few size steps and scaled to the asked size, so texts whose size is
/// animated do not fill the atlas. When the texture is full it doubles, up to `MAX_SIZE`; full at that size
/// it starts over empty (`Resets` counts it), and what a frame draws afterwards is rasterised again.
class GlyphAtlas {
public:
    static constexpr int INITIAL_SIZE = 256;
    static constexpr int MAX_SIZE = 2048;
    /// Empty pixels around every glyph, so linear filtering never bleeds a neighbour in.
    static constexpr int PADDING = 1;
    /// The largest size glyphs are rasterised at; bigger texts scale it up.
    static constexpr int MAX_RASTER_SIZE = 160;
    /// Up to this size every whole pixel size has glyphs of its own.
    static constexpr int SMALL_RASTER_SIZE = 32;

    /// Reads the TrueType font in `ttfBytes`; null (and `*error` set) when it is not one.
    static std::unique_ptr<GlyphAtlas> Create(std::string ttfBytes, TextureSet& textures, std::string* error = nullptr,
                                              int initialSize = INITIAL_SIZE, int maxSize = MAX_SIZE);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph of `codepoint` at `size` (em size in pixels), rasterised on first use. False when the
    /// size is not positive or the glyph cannot fit even in an empty atlas.
    bool Find(char32_t codepoint, float size, GlyphPlacement& out);

    TextureId Texture() const { return _texture; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Glyphs held now, over all size steps.
    std::size_t GlyphCount() const { return _glyphs.size(); }
    /// Glyphs rasterised since the atlas was made (a cache hit does not count).
    std::int64_t Rasterised() const { return _rasterised; }
    int Resets() const { return _resets; }

    /// The size step glyphs of `size` are rasterised at.
    static int RasterSizeFor(float size);

private:
    struct Impl;
    struct Slot {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int offsetX = 0;
        int offsetY = 0;
    };

    GlyphAtlas(std::unique_ptr<Impl> impl, TextureSet& textures, int initialSize, int maxSize);
    bool Rasterise(char32_t codepoint, int rasterSize, Slot& slot);
    bool Reserve(int width, int height, int& x, int& y);
    void Grow();
    void Reset();

    std::unique_ptr<Impl> _impl;
    TextureSet& _textures;
    TextureId _texture = NO_TEXTURE;
    int _width;
    int _height;
    int _maxSize;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    int _resets = 0;
    std::int64_t _rasterised = 0;
    // Keyed by raster size and code point; looked up, never walked for drawing.
    std::map<std::uint64_t, Slot> _glyphs;
    std::vector<unsigned char> _scratch;
};

}  // namespace engine
