/*
 * Splits marked-up UTF-8 text into runs of equally coloured characters, sprites and line breaks.
 * Parse scans the bytes once and hands each bracketed piece to the Parser; what that refuses is
 * decoded as ordinary characters. The Parser gathers characters in a buffer and closes it into a
 * run whenever a colour tag, sprite or break arrives, so Parse must flush once more at the end.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace rich_text_detail {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The casts matter: tolower is undefined for a negative char, which bytes of 0x80 and up
        // can be.
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view value) {
    value = TrimSpaces(value);
    // The length check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

/// Decodes one code point at `i` and moves `i` past it.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        // The smallest value that needs this length; a lower result is an overlong form and is
        // refused below, as C0 80 is.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        ++i;
        return REPLACEMENT;
    }
    // On failure only the lead byte is passed, so the bytes after it are decoded afresh: E2 82 at
    // the end of the text gives two U+FFFD.
    if (i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return REPLACEMENT;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 × 64 + 0x29 = 0xE9.
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++i;
        return REPLACEMENT;
    }
    i += static_cast<std::size_t>(length);
    return value;
}

class Parser {
public:
    std::vector<TextRun> runs;

    void Glyph(char32_t c) { _buffer.push_back(c); }

    void Break() {
        Flush();
        TextRun run;
        run.kind = TextRun::Kind::LineBreak;
        runs.push_back(std::move(run));
    }

    /// Applies a tag (the text between the brackets); false when it is not one of ours.
    bool Tag(std::string_view tag) {
        if (tag.size() == 6 && StartsWithNoCase(tag, "/color")) {
            Flush();
            if (!_colors.empty()) _colors.pop_back();
            return true;
        }
        if (StartsWithNoCase(tag, "color=")) {
            const std::optional<Color> color = Color::FromHex(Unquote(tag.substr(6)));
            // Refused before the flush, so a bad tag does not split the current run.
            if (!color) return false;
            // The waiting characters must leave with the old colour before the new one goes on the
            // stack.
            Flush();
            _colors.push_back(*color);
            return true;
        }
        if (StartsWithNoCase(tag, "sprite ")) {
            const std::string_view rest = TrimSpaces(tag.substr(7));
            if (!StartsWithNoCase(rest, "name=")) return false;
            const std::string_view name = Unquote(rest.substr(5));
            if (name.empty() || name.find(' ') != std::string_view::npos) return false;
            Flush();
            TextRun run;
            run.kind = TextRun::Kind::Sprite;
            run.sprite = std::string(name);
            runs.push_back(std::move(run));
            return true;
        }
        return false;
    }

    void Flush() {
        if (_buffer.empty()) return;
        TextRun run;
        run.glyphs = std::move(_buffer);
        // A moved-from string holds an unspecified value, so it is cleared before it is filled
        // again.
        _buffer.clear();
        if (!_colors.empty()) run.color = _colors.back();
        runs.push_back(std::move(run));
    }

private:
    std::u32string _buffer;
    std::vector<Color> _colors;
};

}  // namespace rich_text_detail

std::vector<TextRun> RichText::Parse(std::string_view text) {
    rich_text_detail::Parser parser;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t close = text.find('>', i + 1);
            // A refused tag falls through and its bracket is shown, with scanning resumed one byte
            // later; in "<<color=#FF0000>" the first bracket is text and the second opens the tag.
            if (close != std::string_view::npos && parser.Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        if (c == '\n') {
            parser.Break();
            ++i;
            continue;
        }
        if (c == '\r') {
            ++i;
            continue;
        }
        parser.Glyph(rich_text_detail::DecodeOne(text, i));
    }
    parser.Flush();
    return std::move(parser.runs);
}

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size())
        out.push_back(rich_text_detail::DecodeOne(text, i));
    return out;
}

}  // namespace engine
