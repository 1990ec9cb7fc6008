#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/render/TextureSet.h"
#include "engine/ui/TrueTypeFile.h"

// The font reader's code is compiled once, with the font metrics; here only its declarations are wanted,
// also when a unity batch has already seen the implementation switch.
#undef STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

struct GlyphAtlas::Impl {
    std::string bytes;
    stbtt_fontinfo info{};
    int glyphCount = 0;
};

namespace glyph_atlas_detail {

// The raster size fills the upper 32 bits and the code point the lower 32, so no two pairs share a
// key.
std::uint64_t KeyOf(int rasterSize, char32_t codepoint) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(rasterSize)) << 32) | codepoint;
}

TexturePixels EmptyPixels(int width, int height) {
    TexturePixels pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // White ink everywhere; only the alpha says where a glyph is.
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4)
        pixels.rgba[i] = pixels.rgba[i + 1] = pixels.rgba[i + 2] = 255;
    return pixels;
}

}  // namespace glyph_atlas_detail

std::unique_ptr<GlyphAtlas> GlyphAtlas::Create(std::string ttfBytes, TextureSet& textures, std::string* error,
                                               int initialSize, int maxSize) {
    auto fail = [error](const char* what) -> std::unique_ptr<GlyphAtlas> {
        if (error != nullptr) *error = what;
        return nullptr;
    };
    if (initialSize <= 0 || maxSize < initialSize) return fail("the atlas sizes are not usable");
    // The reader trusts the file's offsets, so they are checked before it sees them.
    std::string problem;
    const std::optional<TrueTypeFile> file = TrueTypeFile::Check(ttfBytes, &problem);
    if (!file) return fail(problem.c_str());
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(ttfBytes);
    impl->glyphCount = file->GlyphCount();
    const auto* data = reinterpret_cast<const unsigned char*>(impl->bytes.data());
    if (stbtt_InitFont(&impl->info, data, file->FontOffset()) == 0) return fail("not a TrueType font");
    return std::unique_ptr<GlyphAtlas>(new GlyphAtlas(std::move(impl), textures, initialSize, maxSize));
}

GlyphAtlas::GlyphAtlas(std::unique_ptr<Impl> impl, TextureSet& textures, int initialSize, int maxSize)
    : _impl(std::move(impl)), _textures(textures), _width(initialSize), _height(initialSize), _maxSize(maxSize) {
    _texture = _textures.Add(glyph_atlas_detail::EmptyPixels(_width, _height));
}

// The texture set is held by reference and must outlive the atlas.
GlyphAtlas::~GlyphAtlas() {
    _textures.Remove(_texture);
}

int GlyphAtlas::RasterSizeFor(float size) {
    // Every whole size up to 32 pixels, where scaling a glyph down would smear its strokes; then steps of 4
    // pixels up to 64 and of 8 above: a large glyph is scaled down by at most a few percent.
    if (!(size > 0.0f)) return 0;
    const float clamped = std::min(size, static_cast<float>(MAX_RASTER_SIZE));
    const int whole = static_cast<int>(std::ceil(clamped));
    const int step = whole <= SMALL_RASTER_SIZE ? 1 : (whole <= 64 ? 4 : 8);
    return std::min(MAX_RASTER_SIZE, (whole + step - 1) / step * step);
}

bool GlyphAtlas::Find(char32_t codepoint, float size, GlyphPlacement& out) {
    const int rasterSize = RasterSizeFor(size);
    if (rasterSize <= 0) return false;
    const std::uint64_t key = glyph_atlas_detail::KeyOf(rasterSize, codepoint);
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        Slot slot;
        if (!Rasterise(codepoint, rasterSize, slot)) return false;
        // Stored only after `Rasterise` returns, since that call may reset the atlas and clear
        // `_glyphs`; a slot entered earlier would be lost. A failed glyph is not stored, so the
        // next call tries it again.
        found = _glyphs.emplace(key, slot).first;
    }
    const Slot& slot = found->second;
    // Scales the bitmap to the asked size: 13.2 drawn from step 16 gives 0.825, so 10 pixels
    // become 8.25.
    const float k = size / static_cast<float>(rasterSize);
    out.left = static_cast<float>(slot.offsetX) * k;
    // The bitmap box has y running down from the baseline, so its top is negative for a glyph
    // above it; the sign is turned for y up.
    out.top = -static_cast<float>(slot.offsetY) * k;
    out.width = static_cast<float>(slot.width) * k;
    out.height = static_cast<float>(slot.height) * k;
    // Uses the atlas size as it is after any growth. A slot at x = 64 has u = 0.25 in a 256-pixel
    // texture and 0.125 once it is 512 wide.
    out.uv = {static_cast<float>(slot.x) / static_cast<float>(_width),
              static_cast<float>(slot.y) / static_cast<float>(_height),
              static_cast<float>(slot.width) / static_cast<float>(_width),
              static_cast<float>(slot.height) / static_cast<float>(_height)};
    return true;
}

bool GlyphAtlas::Rasterise(char32_t codepoint, int rasterSize, Slot& slot) {
    int glyph = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
    // A character map entry past the last glyph names nothing to draw: the missing-glyph box stands in.
    if (glyph < 0 || glyph >= _impl->glyphCount) glyph = 0;
    const float scale = stbtt_ScaleForMappingEmToPixels(&_impl->info, static_cast<float>(rasterSize));
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(&_impl->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    slot.offsetX = x0;
    slot.offsetY = y0;
    slot.width = std::max(0, x1 - x0);
    slot.height = std::max(0, y1 - y0);
    ++_rasterised;
    if (slot.width == 0 || slot.height == 0) {
        // Nothing to ink (a space): the slot keeps no pixels.
        slot.width = slot.height = 0;
        return true;
    }
    if (slot.width + 2 * PADDING > _maxSize || slot.height + 2 * PADDING > _maxSize) return false;
    if (!Reserve(slot.width + 2 * PADDING, slot.height + 2 * PADDING, slot.x, slot.y)) return false;
    slot.x += PADDING;
    slot.y += PADDING;

    _scratch.assign(static_cast<std::size_t>(slot.width) * static_cast<std::size_t>(slot.height), 0);
    stbtt_MakeGlyphBitmap(&_impl->info, _scratch.data(), slot.width, slot.height, slot.width, scale, scale, glyph);
    TexturePixels* pixels = _textures.Edit(_texture);
    if (pixels == nullptr) return false;
    for (int row = 0; row < slot.height; ++row) {
        for (int column = 0; column < slot.width; ++column) {
            const std::size_t target = (static_cast<std::size_t>(slot.y + row) * static_cast<std::size_t>(_width) +
                                        static_cast<std::size_t>(slot.x + column)) *
                                           4 +
                                       3;
            pixels->rgba[target] = _scratch[static_cast<std::size_t>(row) * static_cast<std::size_t>(slot.width) +
                                            static_cast<std::size_t>(column)];
        }
    }
    return true;
}

// Retries after each growth or reset. It ends because growth stops at `_maxSize`, and a reset puts
// the cursor back at the origin, where a second miss returns false.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    for (;;) {
        if (_shelfX + width > _width) {
            // The shelf is full: the next one starts under the tallest glyph of this one.
            _shelfY += _shelfHeight;
            _shelfX = 0;
            _shelfHeight = 0;
        }
        if (width <= _width && _shelfY + height <= _height) {
            x = _shelfX;
            y = _shelfY;
            _shelfX += width;
            _shelfHeight = std::max(_shelfHeight, height);
            return true;
        }
        // Testing the width is enough: both sides start equal and grow by the same rule.
        if (_width < _maxSize) {
            Grow();
        } else if (_shelfY > 0 || _shelfX > 0) {
            Reset();
        } else {
            return false;
        }
    }
}

void GlyphAtlas::Grow() {
    // Doubling keeps every glyph at its pixel position; only the uv, computed on each find, changes.
    const int width = std::min(_maxSize, _width * 2);
    const int height = std::min(_maxSize, _height * 2);
    TexturePixels grown = glyph_atlas_detail::EmptyPixels(width, height);
    // Copied row by row because the rows get longer: row 1 starts at byte 1024 when 256 wide, but
    // at 2048 when 512 wide.
    if (const TexturePixels* old = _textures.Find(_texture)) {
        for (int row = 0; row < _height; ++row) {
            std::memcpy(&grown.rgba[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4],
                        &old->rgba[static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) * 4],
                        static_cast<std::size_t>(_width) * 4);
        }
    }
    // A shelf that ran to the old right edge may go on into the new space.
    _width = width;
    _height = height;
    if (TexturePixels* pixels = _textures.Edit(_texture)) *pixels = std::move(grown);
}

// Slots and pixels go together, since the space is about to be reused. Clearing the alpha bytes is
// enough, as the colour stays white.
void GlyphAtlas::Reset() {
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_resets;
    if (TexturePixels* pixels = _textures.Edit(_texture)) {
        for (std::size_t i = 3; i < pixels->rgba.size(); i += 4)
            pixels->rgba[i] = 0;
    }
}

}  // namespace engine
