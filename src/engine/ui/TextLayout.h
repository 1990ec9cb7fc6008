#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

/// One shown character of a laid-out text: a glyph, an inline sprite or a line break, with its place on
/// its line.
struct TextCharacter {
    TextRun::Kind kind = TextRun::Kind::Glyphs;
    char32_t codepoint = 0;
    std::string sprite;
    std::optional<engine::Color> color;
    /// Left edge, from the start of the line.
    float x = 0.0f;
    /// What the character itself takes, without kerning (0 for a line break).
    float advance = 0.0f;
};

struct TextLine {
    std::vector<TextCharacter> characters;
    /// From the start of the line to the end of its last character that is not a space.
    float width = 0.0f;
};

/// A text broken into lines with every character placed: what the renderer draws and what panels measure.
///
/// Built by `Text` (or directly, for measuring). Lines break at line breaks and, with a wrap width, before
/// the word that would pass it; a word longer than the width is broken between characters. The space at
/// a wrap ends its line and adds nothing to its width. An inline sprite is one em wide. Every character
/// counts, spaces, sprites and line breaks included, tag text not; an empty text has no line and no size.
class TextLayout {
public:
    TextLayout() = default;

    /// `wrapWidth` ≤ 0 lays the text out without wrapping.
    static TextLayout Build(const std::vector<TextRun>& runs, const Font& font, float fontSize, float wrapWidth);
    static TextLayout Build(std::string_view richText, const Font& font, float fontSize, float wrapWidth) {
        return Build(RichText::Parse(richText), font, fontSize, wrapWidth);
    }

    const std::vector<TextLine>& Lines() const { return _lines; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    int CharacterCount() const { return _characterCount; }
    /// The widest line.
    float Width() const { return _width; }
    /// Line count times the line height.
    float Height() const { return static_cast<float>(_lines.size()) * _lineHeight; }
    Vector2 Size() const { return {Width(), Height()}; }
    float LineHeight() const { return _lineHeight; }
    float Ascent() const { return _ascent; }

private:
    std::vector<TextLine> _lines;
    int _characterCount = 0;
    float _width = 0.0f;
    float _lineHeight = 0.0f;
    float _ascent = 0.0f;
};

}  // namespace engine
