/*
 * Checks a glyph atlas against a real font: one raster serves several sizes, the atlas grows and
 * then starts over when full, and its texture leaves the set together with it. A placement's uv is
 * a fraction of the atlas's current size, so the helpers turn it back into pixels through the
 * texture set before they read any alpha. The texture set is declared before the atlas, because
 * the atlas gives its texture back to the set when it is destroyed. Without the font file the font
 * tests are skipped.
 */
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/TextureSet.h"
#include "engine/resources/Resources.h"

namespace glyph_atlas_test {

std::string FontBytes() {
    return engine::Resources().ReadText("fonts/DejaVuSans.ttf").value_or("");
}

// The atlas alpha under the middle of a placed glyph's uv rectangle.
int InkAtCentre(const engine::TextureSet& set, const engine::GlyphAtlas& atlas, const engine::GlyphPlacement& glyph) {
    const engine::TexturePixels* pixels = set.Find(atlas.Texture());
    // The -1 lies below any real alpha, so a missing texture fails the callers' greater-than
    // checks instead of being dereferenced.
    if (pixels == nullptr) return -1;
    const int x = static_cast<int>((glyph.uv.x + glyph.uv.width * 0.5f) * static_cast<float>(pixels->width));
    const int y = static_cast<int>((glyph.uv.y + glyph.uv.height * 0.5f) * static_cast<float>(pixels->height));
    // Pixels lie row by row, four bytes each with alpha last: x = 2, y = 1 in a 64 wide atlas is
    // byte (64 + 2) * 4 + 3 = 267.
    return pixels->rgba
        [(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels->width) + static_cast<std::size_t>(x)) * 4 + 3];
}

// The strongest atlas alpha inside a placed glyph's uv rectangle.
int MaxInk(const engine::TextureSet& set, const engine::GlyphAtlas& atlas, const engine::GlyphPlacement& glyph) {
    const engine::TexturePixels* pixels = set.Find(atlas.Texture());
    if (pixels == nullptr) return -1;
    const auto w = static_cast<float>(pixels->width);
    const auto h = static_cast<float>(pixels->height);
    int best = 0;
    // The whole rectangle is scanned because letters such as O or C have no ink in the middle. An
    // empty rectangle runs no loop and gives 0.
    for (int y = static_cast<int>(glyph.uv.y * h); y < static_cast<int>((glyph.uv.y + glyph.uv.height) * h); ++y) {
        for (int x = static_cast<int>(glyph.uv.x * w); x < static_cast<int>((glyph.uv.x + glyph.uv.width) * w); ++x)
            best = std::max<int>(best,
                                 pixels->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels->width) +
                                               static_cast<std::size_t>(x)) *
                                                  4 +
                                              3]);
    }
    return best;
}

TEST(GlyphAtlas, ReusesAGlyphOnceRasterisedAndScalesItToTheAskedSize) {
    const std::string bytes = FontBytes();
    if (bytes.empty()) GTEST_SKIP() << "assets/fonts/DejaVuSans.ttf is not in the build's assets";
    engine::TextureSet set;
    auto atlas = engine::GlyphAtlas::Create(bytes, set);
    ASSERT_NE(atlas, nullptr);
    engine::GlyphPlacement at40;
    engine::GlyphPlacement at38;
    ASSERT_TRUE(atlas->Find(U'H', 40.0f, at40));
    // Taken after the first lookup, which had to write pixels, so that any write by the second one
    // would show as a changed version.
    const std::uint64_t version = set.VersionOf(atlas->Texture());
    // 38 falls in the same size step as 40: the same pixels, scaled.
    ASSERT_TRUE(atlas->Find(U'H', 38.0f, at38));
    EXPECT_EQ(atlas->Rasterised(), 1);
    EXPECT_EQ(set.VersionOf(atlas->Texture()), version) << "a cache hit does not touch the texture";
    EXPECT_EQ(at38.uv, at40.uv);
    EXPECT_NEAR(at38.height / at40.height, 38.0f / 40.0f, 1e-4f);
    // A capital H stands on the baseline and reaches about 0.73 em up.
    EXPECT_NEAR(at40.top, 0.73f * 40.0f, 2.0f);
    // The top is measured upwards from the baseline, so top minus height is the glyph's lower
    // edge, near 0 for a letter without a descender.
    EXPECT_NEAR(at40.top - at40.height, 0.0f, 1.0f);
    EXPECT_GT(InkAtCentre(set, *atlas, at40), 128) << "the middle bar of the H is inked";

    engine::GlyphPlacement space;
    // A blank glyph counts as found but has nothing to draw, whereas size 0 below makes the lookup
    // itself fail.
    ASSERT_TRUE(atlas->Find(U' ', 40.0f, space));
    EXPECT_TRUE(space.Empty());
    EXPECT_FALSE(atlas->Find(U'H', 0.0f, space));
}

TEST(GlyphAtlas, GrowsWhenFullKeepingEveryGlyphAndStartsOverAtItsLargestSize) {
    const std::string bytes = FontBytes();
    if (bytes.empty()) GTEST_SKIP() << "assets/fonts/DejaVuSans.ttf is not in the build's assets";
    engine::TextureSet set;
    auto atlas = engine::GlyphAtlas::Create(bytes, set, nullptr, 64, 256);
    ASSERT_NE(atlas, nullptr);
    const engine::TextureId id = atlas->Texture();
    engine::GlyphPlacement first;
    ASSERT_TRUE(atlas->Find(U'W', 48.0f, first));
    // Kept in pixels because uv values change when the atlas grows: an x of 16 is 0.25 at 64 wide
    // but 0.125 at 128.
    const engine::Rect firstPixels{first.uv.x * 64.0f, first.uv.y * 64.0f, first.uv.width * 64.0f,
                                   first.uv.height * 64.0f};

    // The alphabet at 48 px does not fit 64 × 64: the atlas doubles, and the W stays where it was.
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        engine::GlyphPlacement glyph;
        ASSERT_TRUE(atlas->Find(c, 48.0f, glyph));
        EXPECT_GT(MaxInk(set, *atlas, glyph), 200) << static_cast<char>(c);
    }
    EXPECT_GT(atlas->Width(), 64);
    EXPECT_EQ(atlas->Texture(), id) << "the texture keeps its id as it grows";
    EXPECT_EQ(atlas->Resets(), 0);
    engine::GlyphPlacement again;
    ASSERT_TRUE(atlas->Find(U'W', 48.0f, again));
    const auto w = static_cast<float>(atlas->Width());
    const auto h = static_cast<float>(atlas->Height());
    EXPECT_NEAR(again.uv.x * w, firstPixels.x, 1e-3f);
    EXPECT_NEAR(again.uv.y * h, firstPixels.y, 1e-3f);
    EXPECT_NEAR(again.uv.width * w, firstPixels.width, 1e-3f);
    EXPECT_GT(MaxInk(set, *atlas, again), 200) << "the W's pixels came along";

    // Far more than 256 × 256 holds: it starts over instead of failing, and what it hands out is right.
    for (int size = 100; size <= 160; size += 8) {
        for (char32_t c = U'a'; c <= U'z'; ++c) {
            engine::GlyphPlacement glyph;
            // Each glyph is checked right after its lookup, since a later one may start the atlas
            // over and reuse those pixels.
            ASSERT_TRUE(atlas->Find(c, static_cast<float>(size), glyph)) << size;
            EXPECT_LE(glyph.uv.x + glyph.uv.width, 1.0f);
            EXPECT_LE(glyph.uv.y + glyph.uv.height, 1.0f);
            EXPECT_GT(MaxInk(set, *atlas, glyph), 200) << size << " " << static_cast<char>(c);
        }
    }
    EXPECT_EQ(atlas->Width(), 256);
    EXPECT_GT(atlas->Resets(), 0);
}

TEST(GlyphAtlas, RefusesWhatIsNotAFontAndGivesBackItsTexture) {
    engine::TextureSet set;
    std::string error;
    EXPECT_EQ(engine::GlyphAtlas::Create("not a font at all, just text", set, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(set.Count(), 0u);
    const std::string bytes = FontBytes();
    // Returns instead of skipping, because the refusal above has already been checked without a
    // font.
    if (bytes.empty()) return;
    {
        // The inner scope destroys the atlas while the set lives on, so the count can be seen to
        // drop back to 0.
        auto atlas = engine::GlyphAtlas::Create(bytes, set);
        ASSERT_NE(atlas, nullptr);
        EXPECT_EQ(set.Count(), 1u);
    }
    EXPECT_EQ(set.Count(), 0u) << "the texture goes with the atlas";
}

TEST(GlyphAtlas, SizeStepsStayCloseAboveTheAskedSize) {
    struct Case {
        float size;
        int step;
    };
    // Small sizes get every whole pixel size, so a small text is never a larger raster scaled down.
    const Case cases[] = {{1.0f, 1},   {12.2f, 13}, {13.0f, 13}, {32.0f, 32},   {33.0f, 36},   {36.0f, 36},
                          {36.5f, 40}, {64.0f, 64}, {65.0f, 72}, {159.0f, 160}, {400.0f, 160}, {-3.0f, 0}};
    // Sizes round up to a step, 33 to 36 and 65 to 72, but stop at 160, so 400 also gets 160; a
    // negative size gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(engine::GlyphAtlas::RasterSizeFor(c.size), c.step) << c.size;
}

}  // namespace glyph_atlas_test
