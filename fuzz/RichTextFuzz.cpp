// Any text shown in an interface label: the rich-text tag reader and the layout never crash. The first
// two bytes pick the font size and the wrap width, the rest is the label's text. The parts it reads are
// well formed (no empty run, no line break or carriage return among the characters, sprite names without
// spaces, only valid code points), and the layout places every character it was given: lines break only
// where the text breaks or the width is passed, and only a line of one character runs past the width.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

bool ValidCodepoint(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const float fontSize = 1.0f + static_cast<float>(data[0] % 96);
    // 0 lays the text out without wrapping.
    const float wrapWidth = static_cast<float>(data[1]) * 4.0f;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::vector<engine::TextRun> runs = engine::RichText::Parse(text);
    int characters = 0;
    int breaks = 0;
    for (const engine::TextRun& run : runs) {
        switch (run.kind) {
            case engine::TextRun::Kind::Glyphs:
                if (run.glyphs.empty()) std::abort();
                for (const char32_t c : run.glyphs) {
                    if (!ValidCodepoint(c) || c == U'\n' || c == U'\r') std::abort();
                }
                characters += static_cast<int>(run.glyphs.size());
                break;
            case engine::TextRun::Kind::Sprite:
                if (run.sprite.empty() || run.sprite.find(' ') != std::string::npos) std::abort();
                ++characters;
                break;
            case engine::TextRun::Kind::LineBreak:
                ++breaks;
                ++characters;
                break;
        }
    }
    std::size_t newlines = 0;
    for (const char c : text)
        newlines += c == '\n' ? 1u : 0u;
    if (static_cast<std::size_t>(breaks) > newlines) std::abort();
    if (text.find('<') == std::string_view::npos && static_cast<std::size_t>(breaks) != newlines) std::abort();

    const engine::TextLayout layout = engine::TextLayout::Build(runs, *engine::Font::Fixed(), fontSize, wrapWidth);
    if (layout.CharacterCount() != characters) std::abort();
    if ((characters > 0) != (layout.LineCount() > 0)) std::abort();
    if (layout.LineCount() < breaks) std::abort();
    if (!std::isfinite(layout.Width()) || !std::isfinite(layout.Height())) std::abort();
    int placed = 0;
    for (const engine::TextLine& line : layout.Lines()) {
        placed += static_cast<int>(line.characters.size());
        int inked = 0;
        for (const engine::TextCharacter& c : line.characters) {
            const bool space = c.kind == engine::TextRun::Kind::Glyphs && c.codepoint == U' ';
            if (!space && c.kind != engine::TextRun::Kind::LineBreak) ++inked;
        }
        if (wrapWidth > 0.0f && line.width > wrapWidth + 0.02f && inked > 1) std::abort();
        if (line.width > layout.Width()) std::abort();
    }
    if (placed != characters) std::abort();
    // Without wrapping a line ends only at a break: one line per break, and one more for what follows the
    // last break (an empty one when the text ends with a break).
    if (wrapWidth <= 0.0f && characters > 0 && layout.LineCount() != breaks + 1) std::abort();
    return 0;
}
