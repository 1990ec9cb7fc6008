#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the font reader may trust of a TrueType file, checked before the reader sees it. The reader follows
/// the file's offsets and counts without looking, so a cut or damaged file would make it read past the
/// bytes it was given; a file that passes keeps every read it makes for measuring and drawing text inside
/// the tables it reads.
///
/// Checked: the table directory lies in the file; the tables the reader uses (cmap, head, hhea, hmtx, maxp,
/// loca, glyf, and kern and GPOS when present) are there and lie in the file; the counts it follows inside
/// them (metrics, glyph locations, the Unicode character map it picks, kerning pairs, the positioning
/// table's pair kerning) stay within their table; the em size lies between 16 and 16384 units. Every glyph's outline is
/// walked as the reader walks it: its points stay inside the glyph's bytes, and a glyph made of other glyphs places
/// each part by an offset (not by matching points, which the reader cannot do), names a glyph of the font, never
/// contains itself, nests at most 16 deep and keeps its points inside the reader's 16-bit coordinates; every glyph's
/// points lie inside the box its header gives, which its bitmap is sized from. Fonts with only CFF outlines are
/// refused: the game draws TrueType outlines.
///
/// A plain value made by `Check`; the font and the glyph atlas check their bytes with it before use.
class TrueTypeFile {
public:
    /// Checks `bytes`; nothing (and `*error` set to what is wrong, without the file's name) when the reader
    /// cannot safely use them.
    static std::optional<TrueTypeFile> Check(std::string_view bytes, std::string* error = nullptr);

    /// Where the font's table directory starts (0, or the first font of a collection).
    int FontOffset() const { return _fontOffset; }
    /// How many glyphs the font has; a character map entry at or past it names no glyph.
    int GlyphCount() const { return _glyphCount; }

private:
    int _fontOffset = 0;
    int _glyphCount = 0;
};

}  // namespace engine
