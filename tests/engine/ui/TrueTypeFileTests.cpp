#include "engine/ui/TrueTypeFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextureSet.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"

namespace true_type_file_test {

using engine::TrueTypeFile;

std::string ShippedFontBytes() {
    return engine::Resources().ReadText("fonts/DejaVuSans.ttf").value_or("");
}

std::uint32_t U16(const std::string& b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8) | static_cast<unsigned char>(b[at + 1]);
}
std::uint32_t U32(const std::string& b, std::size_t at) {
    return (U16(b, at) << 16) | U16(b, at + 2);
}
void Put16(std::string& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<char>((v >> 8) & 0xff);
    b[at + 1] = static_cast<char>(v & 0xff);
}
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v & 0xffff);
}

// The table directory of a plain font file, read here independently of the code under test.
struct Entry {
    std::size_t at = 0;  // where the directory entry is
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};
std::map<std::string, Entry> Directory(const std::string& b) {
    std::map<std::string, Entry> tables;
    for (std::uint32_t i = 0; i < U16(b, 4); ++i) {
        const std::size_t at = 12 + 16 * static_cast<std::size_t>(i);
        tables[b.substr(at, 4)] = {at, U32(b, at + 8), U32(b, at + 12)};
    }
    return tables;
}

// Points every Unicode record of the character map at the Windows BMP segment map (format 4), so the reader
// picks that one.
void UseSegmentMap(std::string& b) {
    const std::uint32_t cmap = Directory(b)["cmap"].offset;
    std::uint32_t segmentMap = 0;
    for (std::uint32_t i = 0; i < U16(b, cmap + 2); ++i) {
        const std::size_t record = cmap + 4 + 8 * static_cast<std::size_t>(i);
        if (U16(b, cmap + U32(b, record + 4)) == 4) segmentMap = U32(b, record + 4);
    }
    ASSERT_NE(segmentMap, 0u) << "the shipped font has a segment map";
    for (std::uint32_t i = 0; i < U16(b, cmap + 2); ++i)
        Put32(b, cmap + 4 + 8 * static_cast<std::size_t>(i) + 4, segmentMap);
}

TEST(TrueTypeFile, TheShippedFontPassesWithItsGlyphCount) {
    const std::string bytes = ShippedFontBytes();
    ASSERT_FALSE(bytes.empty()) << "the build's assets hold the font";
    std::string error;
    const auto file = TrueTypeFile::Check(bytes, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->FontOffset(), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(file->GlyphCount()), U16(bytes, Directory(bytes)["maxp"].offset + 4));

    std::string segmentMap = bytes;
    UseSegmentMap(segmentMap);
    EXPECT_TRUE(TrueTypeFile::Check(segmentMap, &error)) << "the segment map as shipped: " << error;
}

// Each case damages the shipped font in one place the reader would follow out of its bytes.
TEST(TrueTypeFile, RefusesAFontWhoseReadsWouldLeaveItsBytes) {
    const std::string shipped = ShippedFontBytes();
    ASSERT_FALSE(shipped.empty());
    const std::map<std::string, Entry> d = Directory(shipped);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* error;
    };
    const Case cases[] = {
        {"cut inside the table directory", [](std::string& b) { b.resize(100); },
         "the table directory runs past the end of the file"},
        {"cut before the character map ends", [&](std::string& b) { b.resize(d.at("cmap").offset + 10); },
         "the cmap table runs past the end of the file"},
        {"a directory counting more tables than it holds", [](std::string& b) { Put16(b, 4, 0xffff); },
         "the table directory runs past the end of the file"},
        {"a table placed past the end", [&](std::string& b) { Put32(b, d.at("loca").at + 8, 0x7ffffff0u); },
         "the loca table runs past the end of the file"},
        {"a table longer than the file", [&](std::string& b) { Put32(b, d.at("kern").at + 12, 0x00ffffffu); },
         "the kern table runs past the end of the file"},
        {"no outlines table", [&](std::string& b) { b[d.at("glyf").at + 3] = 'x'; }, "the font has no glyf table"},
        {"no glyph count", [&](std::string& b) { b[d.at("maxp").at] = 'x'; }, "the font has no maxp table"},
        {"only CFF outlines", [](std::string& b) { b.replace(0, 4, "OTTO"); }, "the font has only CFF outlines"},
        {"not a font", [](std::string& b) { b.replace(0, 4, "abcd"); }, "not a TrueType font"},
        {"no long metrics", [&](std::string& b) { Put16(b, d.at("hhea").offset + 34, 0); },
         "the hhea table counts no glyph metrics"},
        {"more glyphs than metrics", [&](std::string& b) { Put16(b, d.at("maxp").offset + 4, 0xffff); },
         "the hmtx table is too short for 65535 glyphs"},
        {"an unknown location format", [&](std::string& b) { Put16(b, d.at("head").offset + 50, 7); },
         "the head table names an unknown glyph location format"},
        {"a glyph placed past the outlines", [&](std::string& b) { Put32(b, d.at("loca").offset + 4, 0x7ffffff0u); },
         "glyph 1 lies outside the glyf table"},
        {"a character map placed past its table",
         [&](std::string& b) {
             const std::uint32_t cmap = d.at("cmap").offset;
             for (std::uint32_t i = 0; i < U16(b, cmap + 2); ++i)
                 Put32(b, cmap + 4 + 8 * static_cast<std::size_t>(i) + 4, 0x00fffff0u);
         },
         "the Unicode character map runs past the cmap table"},
        {"a character map with more groups than bytes",
         [&](std::string& b) {
             const std::uint32_t cmap = d.at("cmap").offset;
             for (std::uint32_t i = 0; i < U16(b, cmap + 2); ++i) {
                 const std::uint32_t sub = cmap + U32(b, cmap + 4 + 8 * static_cast<std::size_t>(i) + 4);
                 if (U16(b, sub) == 12) Put32(b, sub + 12, 0x00ffffffu);
             }
         },
         "the Unicode character map runs past the cmap table"},
        {"a segment map with a wrong search range",
         [&](std::string& b) {
             UseSegmentMap(b);
             const std::uint32_t sub = d.at("cmap").offset + U32(b, d.at("cmap").offset + 8);
             Put16(b, sub + 8, U16(b, sub + 8) * 4);
         },
         "the Unicode character map's search values do not match its segments"},
        {"a segment map whose glyph array runs out",
         [&](std::string& b) {
             UseSegmentMap(b);
             const std::uint32_t sub = d.at("cmap").offset + U32(b, d.at("cmap").offset + 8);
             const std::uint32_t segmentBytes = U16(b, sub + 6);
             Put16(b, sub + 16 + 3 * segmentBytes, 0xfff0);  // the first segment's range offset
         },
         "the Unicode character map's glyph array runs past the cmap table"},
        {"kerning pairs past the table", [&](std::string& b) { Put16(b, d.at("kern").offset + 10, 0xffff); },
         "the kern table's pairs run past its end"},
    };
    for (const Case& c : cases) {
        std::string bytes = shipped;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(TrueTypeFile::Check(bytes, &error)) << c.what;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
}

// The fault as it was met: a truncated font crashed every executable at start. Every cut either is refused
// with the file's name, or keeps what the game reads and measures and draws as the whole font does.
TEST(TrueTypeFile, EveryCutOfTheShippedFontIsRefusedOrStillReads) {
    const std::string shipped = ShippedFontBytes();
    ASSERT_FALSE(shipped.empty());
    std::uint64_t lastUsedEnd = 0;
    for (const auto& [tag, entry] : Directory(shipped)) {
        for (const char* used : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf", "kern", "GPOS"}) {
            if (tag == used) lastUsedEnd = std::max<std::uint64_t>(lastUsedEnd, entry.offset + entry.length);
        }
    }
    const auto whole = engine::Font::FromBytes(shipped, "whole.ttf");
    ASSERT_NE(whole, nullptr);
    for (std::size_t size = 0; size < shipped.size(); size += 4999) {
        const std::string cut = shipped.substr(0, size);
        std::string error;
        const auto font = engine::Font::FromBytes(cut, "fonts/cut.ttf", &error);
        engine::TextureSet textures;
        const auto atlas = engine::GlyphAtlas::Create(cut, textures);
        if (size < lastUsedEnd) {
            EXPECT_EQ(font, nullptr) << size;
            EXPECT_EQ(error.rfind("fonts/cut.ttf: ", 0), 0u) << size << ": " << error;
            EXPECT_EQ(atlas, nullptr) << size;
            continue;
        }
        ASSERT_NE(font, nullptr) << size << ": " << error;
        ASSERT_NE(atlas, nullptr) << size;
        for (const char32_t c : {U'A', U'V', U'\u0416', U'\u221E'}) {
            EXPECT_EQ(font->Advance(c, 40.0f), whole->Advance(c, 40.0f)) << size;
            engine::GlyphPlacement glyph;
            EXPECT_TRUE(atlas->Find(c, 40.0f, glyph)) << size;
        }
        EXPECT_EQ(font->Kerning(U'A', U'V', 40.0f), whole->Kerning(U'A', U'V', 40.0f)) << size;
    }
}

}  // namespace true_type_file_test
