#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rich_text_test {

using engine::RichText;
using engine::TextRun;

// A compact picture of the runs, separated by '/': "text" for glyphs (with "@RRGGBB" when coloured),
// "[name]" for a sprite, "|" for a line break.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        if (&run != &runs.front()) out += '/';
        switch (run.kind) {
            case TextRun::Kind::LineBreak:
                out += '|';
                break;
            case TextRun::Kind::Sprite:
                out += "[" + run.sprite + "]";
                break;
            case TextRun::Kind::Glyphs:
                for (char32_t c : run.glyphs)
                    out += c < 0x80 ? static_cast<char>(c) : '?';
                if (run.color) out += "@" + run.color->ToHex().substr(1, 6);
                break;
        }
    }
    return out;
}

TEST(RichText, SplitsTextIntoRunsAtSpritesColoursAndLineBreaks) {
    struct Row {
        const char* text;
        const char* runs;
    };
    const Row rows[] = {
        {"", ""},
        {"Plain", "Plain"},
        {"100 <sprite name=Soft>", "100 /[Soft]"},
        {"<sprite name=\"Hard\">x", "[Hard]/x"},
        {"<SPRITE NAME=Ad>", "[Ad]"},
        {"<color=#5ECC82>+10</color> left", "+10@5ECC82/ left"},
        {"<color='#2F57FF'>a</color>", "a@2F57FF"},
        {"<color=#FF2FE580>half</color>", "half@FF2FE5"},
        // Nested colours stack; closing one returns to the outer one.
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d", "a@FF0000/b@00FF00/c@FF0000/d"},
        {"Buy new car\n ", "Buy new car/|/ "},
        {"a\r\nb", "a/|/b"},
        {"a\n\nb", "a/|/|/b"},
        // Not ours, or bad values: shown as written.
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<color=red>x", "<color=red>x"},
        {"<sprite>", "<sprite>"},
        {"<sprite name=>", "<sprite name=>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"a <", "a <"},
        // A closing tag with nothing open is dropped.
        {"x</color>y", "x/y"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Describe(RichText::Parse(row.text)), row.runs) << row.text;
    }
}

TEST(RichText, DecodesUtf8AndReplacesBrokenSequences) {
    struct Row {
        std::string text;
        std::u32string codepoints;
    };
    const Row rows[] = {
        {"abc", U"abc"},
        {"\xD0\x96\xD0\xB8", U"\u0416\u0438"},              // Cyrillic
        {"\xE2\x88\x9E", U"\u221E"},                        // the infinity sign
        {"\xF0\x9F\x92\xB0", U"\U0001F4B0"},                // four bytes
        {"a\x80z", U"a\uFFFDz"},                            // a stray continuation byte
        {"\xC3", U"\uFFFD"},                                // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // an overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RichText::DecodeUtf8(row.text), row.codepoints) << row.text;
    }
}

}  // namespace rich_text_test
