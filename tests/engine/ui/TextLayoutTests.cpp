/*
 * Checks text measurement from the bottom up: the font's metrics, the layout that adds them into
 * lines, and the label that passes its own font, size and box to that layout. Most expected widths
 * are not written as numbers but measured by laying out plain text in the same font without
 * wrapping. They are therefore only as good as the metrics, which the font tests pin to fixed
 * values. Tests that use the shipped font assert that it loaded before they dereference it.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"

namespace text_layout_test {

using engine::Font;
using engine::TextLayout;

// Writes a laid-out line in short form so that whole lines can be compared as strings. Spaces at
// the end and the line break itself are kept, which shows which line owns them.
std::string LineText(const engine::TextLine& line) {
    std::string out;
    for (const engine::TextCharacter& c : line.characters) {
        if (c.kind == engine::TextRun::Kind::Sprite) out += "[" + c.sprite + "]";
        if (c.kind == engine::TextRun::Kind::LineBreak) out += "|";
        // Only code points below 0x80 fit in one char. Others all become '?', so two different
        // non-ASCII characters look the same in a comparison.
        if (c.kind == engine::TextRun::Kind::Glyphs) out += c.codepoint < 0x80 ? static_cast<char>(c.codepoint) : '?';
    }
    return out;
}

// Metrics scale linearly and are not rounded: 1767 at 2048 px becomes 883.5 at 1024 px. The
// descent is negative, below the baseline, and the line height is ascent minus descent, 1901 + 483
// = 2384, with no extra gap.
TEST(Font, ReadsTheShippedTypefacesMetricsScaledToTheEmSize) {
    const auto font = ui_kit::ShippedFont();
    ASSERT_NE(font, nullptr) << "assets/fonts/DejaVuSans.ttf must be in the build's assets";
    // The typeface's em square is 2048 units, so at 2048 px the values are the file's own.
    struct Row {
        const char* what;
        float value;
        float expected;
    };
    const Row rows[] = {
        {"advance of M at 2048", font->Advance(U'M', 2048.0f), 1767.0f},
        {"advance of M at 1024", font->Advance(U'M', 1024.0f), 883.5f},
        {"kerning of A then V", font->Kerning(U'A', U'V', 2048.0f), -131.0f},
        {"kerning of V then A at 1024", font->Kerning(U'V', U'A', 1024.0f), font->Kerning(U'A', U'V', 1024.0f)},
        {"ascent", font->Ascent(2048.0f), 1901.0f},
        {"descent", font->Descent(2048.0f), -483.0f},
        {"line height", font->LineHeight(2048.0f), 2384.0f},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(row.value, row.expected, 1e-3f) << row.what;
    EXPECT_TRUE(font->HasGlyph(U'\u0416'));  // Cyrillic
    EXPECT_TRUE(font->HasGlyph(U'\u221E'));  // the infinity sign of uncapped values
    // A character the typeface lacks, which shows that HasGlyph can also say no.
    EXPECT_FALSE(font->HasGlyph(U'\u6F22'));
}

TEST(Font, RefusesBytesThatAreNoTrueTypeFont) {
    // Nothing at all, less than a font header, zeros, and longer junk. The explicit lengths keep
    // the zero bytes in the string.
    const std::string rows[] = {"", "ttf", std::string(64, '\0'), std::string(300, 'x')};
    for (const std::string& bytes : rows) {
        std::string error;
        EXPECT_EQ(Font::FromBytes(bytes, "broken.ttf", &error), nullptr) << bytes.size() << " bytes";
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the name passed in. The error string is new for each row, so an
        // earlier message cannot satisfy it.
        EXPECT_EQ(error.rfind("broken.ttf: ", 0), 0u) << error;
    }
}

// At 20 px each advance is 0.55 * 20 = 11 and the line height is 1.2 * 20 = 24. With no kerning,
// the width of a text is simply its character count times the advance.
TEST(Font, TheFixedStandInMeasuresEveryCharacterAlike) {
    const auto fixed = Font::Fixed();
    EXPECT_TRUE(fixed->IsFixed());
    EXPECT_FLOAT_EQ(fixed->Advance(U'W', 20.0f), 11.0f);
    EXPECT_FLOAT_EQ(fixed->Advance(U'\u6F22', 20.0f), 11.0f);
    EXPECT_FLOAT_EQ(fixed->LineHeight(20.0f), 24.0f);
    EXPECT_FLOAT_EQ(fixed->Kerning(U'A', U'V', 20.0f), 0.0f);
}

TEST(TextLayout, MeasuresShownCharactersSpritesAndLinesButNoTagText) {
    const auto font = ui_kit::ShippedFont();
    ASSERT_NE(font, nullptr);
    constexpr float SIZE = 40.0f;
    // A wrap width of 0 turns wrapping off, so this is the natural width of the text.
    auto width = [&](const char* plain) { return TextLayout::Build(plain, *font, SIZE, 0.0f).Width(); };
    struct Row {
        const char* text;
        const char* sameWidthAs;  // plain text of the same width
        float extraEms;           // inline sprites, one em each
        // Empty text has no lines and so no height, but a break at the end opens a second, empty
        // line: "x\n" counts two.
        int lines;
        // A sprite and a written line break count as one character each, while recognised tags
        // count as none. "Buy new car\n " gives 11 + 1 + 1 = 13.
        int characters;
    };
    const Row rows[] = {
        {"", "", 0.0f, 0, 0},
        {"Soft", "Soft", 0.0f, 1, 4},
        {"<color=#5ECC82>Soft</color>", "Soft", 0.0f, 1, 4},
        {"<sprite name=Soft>", "", 1.0f, 1, 1},
        {"<sprite name=Soft>10", "10", 1.0f, 1, 3},
        {"<sprite name=Soft><sprite name=Hard>", "", 2.0f, 1, 2},
        {"a\nbb", "bb", 0.0f, 2, 4},
        {"wide line\nx", "wide line", 0.0f, 2, 11},
        {"x\n", "x", 0.0f, 2, 2},
        {"Buy new car\n ", "Buy new car", 0.0f, 2, 13},
        // Spaces at the end of a line take no width.
        {"aaa   ", "aaa", 0.0f, 1, 6},
        {"<b>x</b>", "<b>x</b>", 0.0f, 1, 8},
    };
    for (const Row& row : rows) {
        const TextLayout layout = TextLayout::Build(row.text, *font, SIZE, 0.0f);
        // The width is that of the widest line. A sprite adds one em, 40 px here, so the row with
        // two sprites must measure 80.
        EXPECT_NEAR(layout.Width(), width(row.sameWidthAs) + row.extraEms * SIZE, 1e-3f) << row.text;
        EXPECT_EQ(layout.LineCount(), row.lines) << row.text;
        EXPECT_NEAR(layout.Height(), static_cast<float>(row.lines) * font->LineHeight(SIZE), 1e-3f) << row.text;
        EXPECT_EQ(layout.CharacterCount(), row.characters) << row.text;
    }
    // Kerning pulls "AV" together.
    EXPECT_NEAR(width("AV"), font->Advance(U'A', SIZE) + font->Advance(U'V', SIZE) + font->Kerning(U'A', U'V', SIZE),
                1e-3f);
    // Without this the check above would also pass with a kerning of zero.
    EXPECT_LT(width("AV"), font->Advance(U'A', SIZE) + font->Advance(U'V', SIZE));
}

// A line may be exactly as wide as the limit; one pixel less sends the last word down. The space
// before a wrap stays on the upper line but takes no width, so "aaa aaa " still fits the width of
// "aaa aaa".
TEST(TextLayout, WrapsBeforeTheWordThatWouldPassTheWidth) {
    const auto font = ui_kit::ShippedFont();
    ASSERT_NE(font, nullptr);
    constexpr float SIZE = 40.0f;
    auto width = [&](const char* plain) { return TextLayout::Build(plain, *font, SIZE, 0.0f).Width(); };
    struct Row {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"aaa aaa aaa", 0.0f, {"aaa aaa aaa"}},
        {"aaa aaa aaa", width("aaa aaa aaa"), {"aaa aaa aaa"}},
        {"aaa aaa aaa", width("aaa aaa"), {"aaa aaa ", "aaa"}},
        {"aaa aaa aaa", width("aaa aaa") - 1.0f, {"aaa ", "aaa ", "aaa"}},
        // A word longer than the width breaks between characters.
        {"abcdefgh", width("abcd"), {"abcd", "efgh"}},
        {"ab abcdefgh", width("abcd"), {"ab ", "abcd", "efgh"}},
        // Line breaks still break, and sprites wrap like characters.
        {"aaa\nbbb ccc", width("bbb"), {"aaa|", "bbb ", "ccc"}},
        {"aaa <sprite name=Soft>", width("aaa"), {"aaa ", "[Soft]"}},
    };
    for (const Row& row : rows) {
        const TextLayout layout = TextLayout::Build(row.text, *font, SIZE, row.wrap);
        std::vector<std::string> lines;
        for (const engine::TextLine& line : layout.Lines())
            lines.push_back(LineText(line));
        EXPECT_EQ(lines, row.lines) << row.text << " at " << row.wrap;
        // Skips rows that do not wrap, where a limit of 0 would fail for any visible text. The
        // small slack below absorbs float rounding.
        if (row.wrap > 0.0f && row.lines.size() > 1) {
            EXPECT_LE(layout.Width(), row.wrap + 0.01f) << row.text;
        }
        // Wrapping must neither lose nor add characters: unlike a written line break, a wrap is
        // not counted as one.
        EXPECT_EQ(layout.CharacterCount(), TextLayout::Build(row.text, *font, SIZE, 0.0f).CharacterCount());
    }
}

TEST(Text, PreferredSizeWrapsInsideTheBoxAndFollowsEveryChange) {
    ASSERT_NE(ui_kit::ShippedFont(), nullptr);
    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("Label", nullptr, true);
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetFont(ui_kit::ShippedFont());
    label.SetFontSize(40.0f);
    label.SetText("aaa bbb ccc");
    const float oneLine = label.PreferredSize().x;
    const float lineHeight = ui_kit::ShippedFont()->LineHeight(40.0f);
    // Just wide enough for two of the three words, so wrapping at this width puts "ccc" on a
    // second line.
    const float twoWords = TextLayout::Build("aaa bbb", *ui_kit::ShippedFont(), 40.0f, 0.0f).Width();

    EXPECT_NEAR(label.PreferredSize({twoWords, 0.0f}).y, 2.0f * lineHeight, 1e-3f);
    EXPECT_NEAR(label.PreferredSize({twoWords, 0.0f}).x, twoWords, 1e-3f);
    // The box's height bounds nothing; a label that does not wrap ignores the box.
    EXPECT_NEAR(label.PreferredSize({twoWords, 10.0f}).y, 2.0f * lineHeight, 1e-3f);
    label.SetWordWrap(false);
    EXPECT_NEAR(label.PreferredSize({twoWords, 0.0f}).x, oneLine, 1e-3f);
    // Back on, because the line counts below depend on wrapping.
    label.SetWordWrap(true);

    // The laid-out text wraps at its own rectangle.
    object.GetRectTransform()->SetSizeDelta({twoWords, 200.0f});
    EXPECT_EQ(label.Layout().LineCount(), 2);
    // The label itself is not touched between the two counts, so its layout has to notice the new
    // rectangle. One pixel more than the full text needs brings it back to a single line.
    object.GetRectTransform()->SetSizeDelta({oneLine + 1.0f, 200.0f});
    EXPECT_EQ(label.Layout().LineCount(), 1);

    label.SetText("<sprite name=Soft> 5");
    EXPECT_EQ(label.CharacterCount(), 3);
    // The sprite takes one em, 40 px at this font size, and the rest is measured as plain text.
    EXPECT_NEAR(label.PreferredSize().x, 40.0f + TextLayout::Build(" 5", *ui_kit::ShippedFont(), 40.0f, 0.0f).Width(),
                1e-3f);
    label.SetFontSize(20.0f);
    EXPECT_NEAR(label.PreferredSize().y, ui_kit::ShippedFont()->LineHeight(20.0f), 1e-3f);
    // Without a font the stand-in measures.
    label.SetFont(nullptr);
    label.SetText("abcd");
    // The size of 20 set earlier still holds, so four characters at 0.55 em make 44 px.
    EXPECT_FLOAT_EQ(label.PreferredSize().x, 4.0f * 0.55f * 20.0f);
}

}  // namespace text_layout_test
