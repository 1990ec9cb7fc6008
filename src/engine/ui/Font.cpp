#include "engine/ui/Font.h"

#include <optional>
#include <utility>

#include "engine/ui/TrueTypeFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

namespace font_detail {

// The stand-in's metrics, as fractions of the em size.
constexpr float FIXED_ADVANCE_EM = 0.55f;
constexpr float FIXED_ASCENT_EM = 0.9f;
constexpr float FIXED_DESCENT_EM = -0.3f;

}  // namespace font_detail

// `info` points into `bytes`, so the two live and die together, and `bytes` must not change after
// `stbtt_InitFont`.
struct Font::Impl {
    std::string bytes;
    stbtt_fontinfo info{};
    int glyphCount = 0;
};

Font::Font(std::string name, std::unique_ptr<Impl> impl) : _name(std::move(name)), _impl(std::move(impl)) {
    if (_impl == nullptr) return;
    stbtt_GetFontVMetrics(&_impl->info, &_ascent, &_descent, &_lineGap);
}

// Defined here, where `Impl` is complete, as `std::unique_ptr` needs.
Font::~Font() = default;

std::shared_ptr<const Font> Font::FromBytes(std::string bytes, std::string name, std::string* error) {
    auto fail = [&](const char* what) -> std::shared_ptr<const Font> {
        if (error != nullptr) *error = name + ": " + what;
        return nullptr;
    };
    // The reader trusts the file's offsets, so they are checked before it sees them.
    std::string problem;
    const std::optional<TrueTypeFile> file = TrueTypeFile::Check(bytes, &problem);
    if (!file) return fail(problem.c_str());
    auto impl = std::make_unique<Impl>();
    // Moved before the reader is set up, because the reader keeps a pointer into this buffer.
    // `name` moves only on success, since `fail` still reads it.
    impl->bytes = std::move(bytes);
    impl->glyphCount = file->GlyphCount();
    const auto* data = reinterpret_cast<const unsigned char*>(impl->bytes.data());
    if (stbtt_InitFont(&impl->info, data, file->FontOffset()) == 0) return fail("not a TrueType font");
    // The em square: what the scale for a given em size maps to, read from the head table.
    const float scaleForOnePixel = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    if (!(scaleForOnePixel > 0.0f)) return fail("the font has no em size");
    return std::shared_ptr<const Font>(new Font(std::move(name), std::move(impl)));
}

std::shared_ptr<const Font> Font::Fixed() {
    // Immutable and the same for every engine, so one shared instance is enough.
    static const std::shared_ptr<const Font> fixed(new Font("fixed", nullptr));
    return fixed;
}

float Font::Scale(float size) const {
    return _impl != nullptr ? stbtt_ScaleForMappingEmToPixels(&_impl->info, size) : size;
}

const Font::Glyph& Font::GlyphOf(char32_t codepoint) const {
    auto found = _glyphs.find(codepoint);
    if (found != _glyphs.end()) return found->second;
    Glyph glyph;
    glyph.index = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
    // A character map entry past the last glyph names nothing the metrics could be read for.
    if (glyph.index < 0 || glyph.index >= _impl->glyphCount) glyph.index = 0;
    int leftSideBearing = 0;
    stbtt_GetGlyphHMetrics(&_impl->info, glyph.index, &glyph.advance, &leftSideBearing);
    return _glyphs.emplace(codepoint, glyph).first->second;
}

float Font::Advance(char32_t codepoint, float size) const {
    if (_impl == nullptr) return font_detail::FIXED_ADVANCE_EM * size;
    return static_cast<float>(GlyphOf(codepoint).advance) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (_impl == nullptr) return 0.0f;
    const int a = GlyphOf(left).index;
    const int b = GlyphOf(right).index;
    if (a == 0 || b == 0) return 0.0f;
    // Left glyph high, right glyph low, so the order of a pair counts: 3 then 5 gives 12884901893,
    // 5 then 3 a different key. The cached value is in font units and serves every size.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
    auto found = _kerning.find(key);
    if (found == _kerning.end()) found = _kerning.emplace(key, stbtt_GetGlyphKernAdvance(&_impl->info, a, b)).first;
    return static_cast<float>(found->second) * Scale(size);
}

float Font::Ascent(float size) const {
    if (_impl == nullptr) return font_detail::FIXED_ASCENT_EM * size;
    return static_cast<float>(_ascent) * Scale(size);
}

float Font::Descent(float size) const {
    if (_impl == nullptr) return font_detail::FIXED_DESCENT_EM * size;
    return static_cast<float>(_descent) * Scale(size);
}

float Font::LineHeight(float size) const {
    if (_impl == nullptr) return (font_detail::FIXED_ASCENT_EM - font_detail::FIXED_DESCENT_EM) * size;
    return static_cast<float>(_ascent - _descent + _lineGap) * Scale(size);
}

bool Font::HasGlyph(char32_t codepoint) const {
    if (_impl == nullptr) return true;
    return GlyphOf(codepoint).index != 0;
}

}  // namespace engine
