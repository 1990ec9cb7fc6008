/*
 * Breaks runs of text into lines that fit a width, then places every character. Build turns each
 * run into characters and passes them to add, which fills the current line and wraps when the next
 * character would not fit; endLine hands the line to Place and stores it. The pen used for
 * wrapping and the pen in Place count the same advances and kerning, so they must be changed
 * together.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

namespace engine {

namespace text_layout_detail {

// A line may run this far past the wrap width before it breaks, so a box measured to fit its own text
// keeps it on one line despite rounding.
constexpr float WRAP_TOLERANCE = 0.01f;

bool IsSpace(const TextCharacter& c) {
    return c.kind == TextRun::Kind::Glyphs && c.codepoint == U' ';
}

float KerningBetween(const TextCharacter& left, const TextCharacter& right, const Font& font, float size) {
    if (left.kind != TextRun::Kind::Glyphs || right.kind != TextRun::Kind::Glyphs) return 0.0f;
    return font.Kerning(left.codepoint, right.codepoint, size);
}

/// Places the characters of a finished line and measures it.
void Place(TextLine& line, const Font& font, float size) {
    float pen = 0.0f;
    line.width = 0.0f;
    for (std::size_t i = 0; i < line.characters.size(); ++i) {
        TextCharacter& c = line.characters[i];
        if (i > 0) pen += KerningBetween(line.characters[i - 1], c, font, size);
        c.x = pen;
        pen += c.advance;
        // Trailing spaces move the pen but not the width: "ab " at 10 each is 20 wide.
        if (!IsSpace(c) && c.kind != TextRun::Kind::LineBreak) line.width = pen;
    }
}

float PenAfter(const std::vector<TextCharacter>& characters, const Font& font, float size) {
    float pen = 0.0f;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0) pen += KerningBetween(characters[i - 1], characters[i], font, size);
        pen += characters[i].advance;
    }
    return pen;
}

}  // namespace text_layout_detail

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const Font& font, float fontSize, float wrapWidth) {
    namespace d = text_layout_detail;
    TextLayout layout;
    layout._lineHeight = font.LineHeight(fontSize);
    layout._ascent = font.Ascent(fontSize);
    const bool wrap = wrapWidth > 0.0f;

    std::vector<TextCharacter> current;
    float pen = 0.0f;
    bool endsWithBreak = false;
    // Stores the current line even when it is empty, which is how a final break gets its blank
    // line.
    auto endLine = [&] {
        TextLine line;
        line.characters = std::move(current);
        current.clear();
        d::Place(line, font, fontSize);
        layout._lines.push_back(std::move(line));
        pen = 0.0f;
    };
    auto add = [&](TextCharacter c) {
        ++layout._characterCount;
        endsWithBreak = false;
        if (c.kind == TextRun::Kind::LineBreak) {
            current.push_back(std::move(c));
            // The break stays as the last character of the line it ends, so the characters of the
            // lines add up to the count.
            endLine();
            endsWithBreak = true;
            return;
        }
        float kerning = current.empty() ? 0.0f : d::KerningBetween(current.back(), c, font, fontSize);
        // A space never triggers a wrap but hangs past the edge, and the first character of a line
        // always stays, so a width narrower than one glyph still makes progress.
        if (wrap && !d::IsSpace(c) && !current.empty() && pen + kerning + c.advance > wrapWidth + d::WRAP_TOLERANCE) {
            // Break after the last space of the line when there is one, else before this character.
            std::size_t lastSpace = current.size();
            // With 10 per character and a width of 50, the last b of "aa bbb" would reach 60: "aa
            // " ends the line, "bb" is carried over and the b joins it at 20.
            for (std::size_t i = current.size(); i-- > 0;) {
                if (d::IsSpace(current[i])) {
                    lastSpace = i;
                    break;
                }
            }
            std::vector<TextCharacter> tail;
            if (lastSpace < current.size()) {
                tail.assign(current.begin() + static_cast<std::ptrdiff_t>(lastSpace + 1), current.end());
                current.resize(lastSpace + 1);
            }
            endLine();
            current = std::move(tail);
            // The carried characters start at 0 again, without the kerning to the space they left
            // behind.
            pen = d::PenAfter(current, font, fontSize);
            // The word carried over may itself be too long: then it breaks here, between characters.
            if (!current.empty() && pen + c.advance > wrapWidth + d::WRAP_TOLERANCE) endLine();
            // The left neighbour may be a different character now, or none.
            kerning = current.empty() ? 0.0f : d::KerningBetween(current.back(), c, font, fontSize);
        }
        pen += kerning + c.advance;
        current.push_back(std::move(c));
    };

    for (const TextRun& run : runs) {
        switch (run.kind) {
            case TextRun::Kind::LineBreak: {
                TextCharacter c;
                c.kind = TextRun::Kind::LineBreak;
                add(std::move(c));
                break;
            }
            case TextRun::Kind::Sprite: {
                TextCharacter c;
                c.kind = TextRun::Kind::Sprite;
                c.sprite = run.sprite;
                c.color = run.color;
                c.advance = fontSize;
                add(std::move(c));
                break;
            }
            case TextRun::Kind::Glyphs:
                for (char32_t codepoint : run.glyphs) {
                    TextCharacter c;
                    c.codepoint = codepoint;
                    c.color = run.color;
                    c.advance = font.Advance(codepoint, fontSize);
                    add(std::move(c));
                }
                break;
        }
    }
    // A text ending in a break gets one more, empty line: "a" and a break give two lines and two
    // characters.
    if (!current.empty() || endsWithBreak) endLine();
    for (const TextLine& line : layout._lines) {
        if (line.width > layout._width) layout._width = line.width;
    }
    return layout;
}

}  // namespace engine
