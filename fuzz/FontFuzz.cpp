// Any bytes given as the interface's font file: the font reader and the glyph atlas never crash, hang or
// read outside the bytes. Either both refuse the bytes with a message, or the font measures every character
// with finite numbers and the atlas rasterises them into places inside its texture.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextureSet.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace {

// Letters, digits, a space, Cyrillic, a sign, an emoji, the private use area and the edges of the range.
constexpr char32_t CODEPOINTS[] = {U'A',      U'g',          U'0',      U' ', U'\u0416', U'\u044F',
                                   U'\u20AC', U'\U0001F600', U'\uE000', 0,    0xFFFF,    0x10FFFF};
constexpr float SIZES[] = {9.0f, 40.0f, 200.0f};

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::shared_ptr<const engine::Font> font = engine::Font::FromBytes(bytes, "fuzz.ttf", &error);
    engine::TextureSet textures;
    std::string atlasError;
    // A small atlas, so that a glyph too big for it is refused quickly.
    std::unique_ptr<engine::GlyphAtlas> atlas = engine::GlyphAtlas::Create(bytes, textures, &atlasError, 64, 256);
    if (!font) {
        if (error.empty()) std::abort();
        if (!atlas && atlasError.empty()) std::abort();
        return 0;
    }
    if (!atlas) std::abort();  // the atlas reads every font the metrics read

    for (const float em : SIZES) {
        if (!Finite(font->Ascent(em)) || !Finite(font->Descent(em)) || !Finite(font->LineHeight(em))) {
            std::abort();
        }
        for (const char32_t left : CODEPOINTS) {
            if (!Finite(font->Advance(left, em))) std::abort();
            font->HasGlyph(left);
            for (const char32_t right : CODEPOINTS) {
                if (!Finite(font->Kerning(left, right, em))) std::abort();
            }
            engine::GlyphPlacement placement;
            if (!atlas->Find(left, em, placement)) continue;
            if (!Finite(placement.left) || !Finite(placement.top) || !Finite(placement.width) ||
                !Finite(placement.height)) {
                std::abort();
            }
            if (!placement.Empty() &&
                (placement.uv.x < 0.0f || placement.uv.y < 0.0f || placement.uv.x + placement.uv.width > 1.0f + 1e-6f ||
                 placement.uv.y + placement.uv.height > 1.0f + 1e-6f)) {
                std::abort();
            }
        }
    }
    const engine::TextLayout layout = engine::TextLayout::Build("Ag0 \xD0\x96\xD1\x8F\nAV", *font, 40.0f, 60.0f);
    if (layout.CharacterCount() != 9 || !Finite(layout.Width()) || !Finite(layout.Height())) std::abort();
    return 0;
}
