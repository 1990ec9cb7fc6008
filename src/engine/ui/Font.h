#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

/// The metrics of one typeface, read from a TrueType file: advances, kerning, ascent, descent and line
/// gap, scaled to any font size (the em size, in pixels).
///
/// Made once from the file's bytes and shared as `shared_ptr<const Font>` by every text that uses it; the
/// glyph lookups it caches do not change what it answers. `Fixed()` is a stand-in with fixed metrics (0.55
/// em per character, lines of 1.2 em) for when no font file could be read, so text still measures.
class Font {
public:
    /// Reads a TrueType file held in `bytes`; null (and `*error` set when given) when it is not one.
    static std::shared_ptr<const Font> FromBytes(std::string bytes, std::string name, std::string* error = nullptr);
    /// The shared stand-in with fixed metrics.
    static std::shared_ptr<const Font> Fixed();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    bool IsFixed() const { return _impl == nullptr; }

    /// How far the pen moves after `codepoint` at `size`.
    float Advance(char32_t codepoint, float size) const;
    /// The adjustment between two neighbouring characters at `size` (negative pulls them together).
    float Kerning(char32_t left, char32_t right, float size) const;
    /// Height above the baseline at `size`.
    float Ascent(float size) const;
    /// Depth below the baseline at `size`, as a negative number.
    float Descent(float size) const;
    /// Baseline-to-baseline distance at `size`: ascent − descent + line gap.
    float LineHeight(float size) const;
    /// Whether the typeface draws `codepoint` (the stand-in claims every character).
    bool HasGlyph(char32_t codepoint) const;

private:
    struct Impl;
    struct Glyph {
        int index = 0;
        int advance = 0;
    };

    Font(std::string name, std::unique_ptr<Impl> impl);
    const Glyph& GlyphOf(char32_t codepoint) const;
    float Scale(float size) const;

    std::string _name;
    std::unique_ptr<Impl> _impl;
    int _ascent = 0;
    int _descent = 0;
    int _lineGap = 0;
    // Looked up by key only, never walked, so the map's order never reaches a measurement.
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
    mutable std::unordered_map<std::uint64_t, int> _kerning;
};

}  // namespace engine
