/*
 * Tests the font checker by patching single fields in copies of the shipped font and comparing the
 * verdict and message with what each patch should cause. The helpers read and write big-endian
 * numbers, find tables through the directory, and locate glyph outlines, composite parts and
 * kerning data by their offsets. Patches overwrite bytes in place and never move a table or glyph,
 * so offsets taken from the undamaged font stay valid for the copies. Fonts and glyph atlases are
 * also built from cut or patched bytes, and must agree with the checker on what is refused.
 */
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

// A missing asset gives an empty string, so each test asserts that the bytes are not empty before
// it reads offsets from them.
std::string ShippedFontBytes() {
    return engine::Resources().ReadText("fonts/DejaVuSans.ttf").value_or("");
}

// Each byte passes through unsigned char first, because a signed char of 0x80 would widen to
// 0xffffff80 and spoil the sum. The bytes 01 02 give 0x0102, or 258. The caller must keep at + 1
// inside the string.
std::uint32_t U16(const std::string& b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8) | static_cast<unsigned char>(b[at + 1]);
}
std::uint32_t U32(const std::string& b, std::size_t at) {
    return (U16(b, at) << 16) | U16(b, at + 2);
}
// Only the low 16 bits are kept, so negative coordinates can be passed as their two's complement
// words.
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
// The table count is at byte 4 and the entries start at byte 12, 16 bytes each: a four-letter tag,
// a checksum, the offset at +8 and the length at +12. Entry 2, for example, starts at byte 44.
// Offsets count from the start of the file.
std::map<std::string, Entry> Directory(const std::string& b) {
    std::map<std::string, Entry> tables;
    for (std::uint32_t i = 0; i < U16(b, 4); ++i) {
        const std::size_t at = 12 + 16 * static_cast<std::size_t>(i);
        // The checksum is skipped here and the patches don't renew it, so the cases that are
        // expected to pass also rely on the checker accepting a stale one.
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
        // A record is 8 bytes: platform and encoding words, then a 32-bit offset counted from the
        // start of the cmap table, not of the file.
        const std::size_t record = cmap + 4 + 8 * static_cast<std::size_t>(i);
        if (U16(b, cmap + U32(b, record + 4)) == 4) segmentMap = U32(b, record + 4);
    }
    // Zero can mean "not found" because offset 0 is the cmap header itself. A failed ASSERT
    // returns from this helper only, and the calling test goes on with unpatched bytes.
    ASSERT_NE(segmentMap, 0u) << "the shipped font has a segment map";
    // Each record is repointed whatever its platform, so the reader's preference no longer
    // matters. Later cases can then take the segment map's offset from the first record, at cmap +
    // 8.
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
    // The glyph count is the word at +4 of the maxp table, read here without the checker's help.
    EXPECT_EQ(static_cast<std::uint32_t>(file->GlyphCount()), U16(bytes, Directory(bytes)["maxp"].offset + 4));

    // The segment map must pass untouched; otherwise the segment map cases below could be refused
    // for a reason other than their own patch.
    std::string segmentMap = bytes;
    UseSegmentMap(segmentMap);
    EXPECT_TRUE(TrueTypeFile::Check(segmentMap, &error)) << "the segment map as shipped: " << error;
}

// Each case damages the shipped font in one place the reader would follow out of its bytes.
TEST(TrueTypeFile, RefusesAFontWhoseReadsWouldLeaveItsBytes) {
    const std::string shipped = ShippedFontBytes();
    ASSERT_FALSE(shipped.empty());
    // Taken once from the undamaged font, because some patches spoil the directory itself and
    // could not be looked up afterwards.
    const std::map<std::string, Entry> d = Directory(shipped);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* error;
    };
    // Cutting to 100 bytes keeps the 12-byte header and five whole entries (92 bytes) and splits
    // the sixth. Changing one letter of a tag makes a table missing while the directory stays
    // readable. Setting the glyph count to 0xffff gives the 65535 named in the hmtx message.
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
             // All records are sent past the table, so the reader cannot fall back on another one
             // that still works.
             for (std::uint32_t i = 0; i < U16(b, cmap + 2); ++i)
                 Put32(b, cmap + 4 + 8 * static_cast<std::size_t>(i) + 4, 0x00fffff0u);
         },
         "the Unicode character map runs past the cmap table"},
        {"a character map with more groups than bytes",
         [&](std::string& b) {
             const std::uint32_t cmap = d.at("cmap").offset;
             for (std::uint32_t i = 0; i < U16(b, cmap + 2); ++i) {
                 const std::uint32_t sub = cmap + U32(b, cmap + 4 + 8 * static_cast<std::size_t>(i) + 4);
                 // Only a format 12 subtable keeps a 32-bit group count at +12. Records that share
                 // one subtable patch it twice with the same value, which does no harm.
                 if (U16(b, sub) == 12) Put32(b, sub + 12, 0x00ffffffu);
             }
         },
         "the Unicode character map runs past the cmap table"},
        {"a segment map with a wrong search range",
         [&](std::string& b) {
             UseSegmentMap(b);
             const std::uint32_t sub = d.at("cmap").offset + U32(b, d.at("cmap").offset + 8);
             // The search range is derived from the segment count, so multiplying it by four
             // contradicts the count while every array stays in place.
             Put16(b, sub + 8, U16(b, sub + 8) * 4);
         },
         "the Unicode character map's search values do not match its segments"},
        {"a segment map whose glyph array runs out",
         [&](std::string& b) {
             UseSegmentMap(b);
             const std::uint32_t sub = d.at("cmap").offset + U32(b, d.at("cmap").offset + 8);
             // This word holds twice the segment count, which is the byte size of each of the four
             // parallel arrays. With 200 bytes each, the end codes start at 14, the start codes at
             // 216 after two bytes of padding, the deltas at 416 and the range offsets at 616,
             // which is 16 + 3 * 200.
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
        // rfind from position 0 matches only at the start, so a message may carry further detail
        // after the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
}

// The fault as it was met: a truncated font crashed every executable at start. Every cut either is refused
// with the file's name, or keeps what the game reads and measures and draws as the whole font does.
TEST(TrueTypeFile, EveryCutOfTheShippedFontIsRefusedOrStillReads) {
    const std::string shipped = ShippedFontBytes();
    ASSERT_FALSE(shipped.empty());
    // The farthest end among the tables listed below. A cut before it loses bytes the reader needs
    // and must be refused; a cut at or after it only drops tables that are not used.
    std::uint64_t lastUsedEnd = 0;
    for (const auto& [tag, entry] : Directory(shipped)) {
        for (const char* used : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf", "kern", "GPOS"}) {
            if (tag == used) lastUsedEnd = std::max<std::uint64_t>(lastUsedEnd, entry.offset + entry.length);
        }
    }
    const auto whole = engine::Font::FromBytes(shipped, "whole.ttf");
    ASSERT_NE(whole, nullptr);
    // Cuts are sampled every 4999 bytes, beginning with an empty file. The odd step makes them
    // fall on odd and even offsets alike.
    for (std::size_t size = 0; size < shipped.size(); size += 4999) {
        const std::string cut = shipped.substr(0, size);
        std::string error;
        const auto font = engine::Font::FromBytes(cut, "fonts/cut.ttf", &error);
        // Declared before the atlas built with it, so it is destroyed after the atlas.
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
            // Exact equality is meant: the same table bytes go through the same arithmetic, so a
            // cut behind the used tables may not change a result.
            EXPECT_EQ(font->Advance(c, 40.0f), whole->Advance(c, 40.0f)) << size;
            engine::GlyphPlacement glyph;
            EXPECT_TRUE(atlas->Find(c, 40.0f, glyph)) << size;
        }
        EXPECT_EQ(font->Kerning(U'A', U'V', 40.0f), whole->Kerning(U'A', U'V', 40.0f)) << size;
    }
}

// Where each glyph's outline lies in the file, read from the location table as the head table's format says.
std::vector<std::size_t> GlyphStarts(const std::string& b) {
    const std::map<std::string, Entry> d = Directory(b);
    // Format 1 stores 32-bit offsets; the short format stores 16-bit words holding half the
    // offset, so a stored 300 means byte 600.
    const bool longLocations = U16(b, d.at("head").offset + 50) == 1;
    const std::uint32_t glyphs = U16(b, d.at("maxp").offset + 4);
    std::vector<std::size_t> starts;
    // The table has one entry more than there are glyphs. Glyph g takes the bytes from starts[g]
    // up to starts[g + 1], and equal values mean an empty glyph.
    for (std::uint32_t i = 0; i <= glyphs; ++i) {
        const std::size_t at = d.at("loca").offset + (longLocations ? 4 : 2) * static_cast<std::size_t>(i);
        starts.push_back(d.at("glyf").offset + (longLocations ? U32(b, at) : 2 * U16(b, at)));
    }
    return starts;
}

// The glyphs of the shipped font with an outline of at least `bytes` bytes, simple ones (contours) or those
// made of other glyphs (parts).
std::vector<std::uint32_t> GlyphsWith(const std::string& b, bool parts, std::size_t bytes) {
    const std::vector<std::size_t> starts = GlyphStarts(b);
    std::vector<std::uint32_t> found;
    for (std::uint32_t g = 0; g + 1 < starts.size(); ++g) {
        // Passing over short glyphs also passes over empty ones, whose start would already be the
        // next glyph's bytes.
        if (starts[g + 1] < starts[g] + bytes) continue;
        // The first word is a signed contour count, and a negative one, with the high bit set,
        // marks a glyph made of parts.
        const bool hasParts = (U16(b, starts[g]) & 0x8000) != 0;
        // Simple glyphs with no contours are left out, since the cases find fields by counting
        // back from the last contour.
        if (hasParts == parts && (parts || U16(b, starts[g]) > 0)) found.push_back(g);
    }
    return found;
}

// Whether any glyph of the font is made with `glyph` as a part.
bool UsedAsAPart(const std::string& b, std::uint32_t glyph) {
    const std::vector<std::size_t> starts = GlyphStarts(b);
    for (std::uint32_t g = 0; g + 1 < starts.size(); ++g) {
        if (starts[g + 1] == starts[g] || (U16(b, starts[g]) & 0x8000) == 0) continue;
        // The parts follow a 10-byte header: the contour count and the four words of the box.
        std::size_t at = starts[g] + 10;
        for (bool more = true; more;) {
            const std::uint32_t flags = U16(b, at);
            if (U16(b, at + 2) == glyph) return true;
            const std::size_t offsets = (flags & 1) != 0 ? 4 : 2;
            // The length of a part depends on its flags: 4 bytes of flags and glyph number, 4 or 2
            // bytes of offsets, then no scale, one, two or four scale words. Flags 0x002B give 4 +
            // 4 + 2 = 10 bytes, and bit 0x20 says another part follows.
            const std::size_t scale = (flags & 8) != 0 ? 2 : (flags & 0x40) != 0 ? 4 : (flags & 0x80) != 0 ? 8 : 0;
            at += 4 + offsets + scale;
            more = (flags & 0x20) != 0;
        }
    }
    return false;
}

// One part as SetParts writes it: four words, 8 bytes, with no scale. The offsets are raw 16-bit
// values.
struct Part {
    std::uint32_t flags = 0x0003;  // word offsets, read as x and y
    std::uint32_t glyph = 0;
    std::uint32_t dx = 0;
    std::uint32_t dy = 0;
};

// The values are raw words, so 0x8001 means -32767. The contour count in front of the box is left
// as it is.
void SetBox(std::string& b, std::uint32_t glyph, std::uint32_t minX, std::uint32_t minY, std::uint32_t maxX,
            std::uint32_t maxY) {
    const std::size_t at = GlyphStarts(b)[glyph];
    Put16(b, at + 2, minX);
    Put16(b, at + 4, minY);
    Put16(b, at + 6, maxX);
    Put16(b, at + 8, maxY);
}

// Rewrites the parts of `glyph` (one made of parts) with word offsets, in a box as large as the coordinates
// go; the bytes after them are left alone.
void SetParts(std::string& b, std::uint32_t glyph, const std::vector<Part>& parts) {
    // The widest box keeps the box check quiet, so a case is refused for its own damage. A case
    // that needs a tighter box must call SetBox after this.
    SetBox(b, glyph, 0x8001, 0x8001, 0x7fff, 0x7fff);
    std::size_t at = GlyphStarts(b)[glyph] + 10;
    ASSERT_LE(at + 8 * parts.size(), GlyphStarts(b)[glyph + 1]) << "the parts fit in glyph " << glyph;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The "more parts" bit goes on all but the last part: two parts with flags 0x0003 are
        // written as 0x0023 and 0x0003.
        Put16(b, at, parts[i].flags | (i + 1 < parts.size() ? 0x0020u : 0u));
        Put16(b, at + 2, parts[i].glyph);
        Put16(b, at + 4, parts[i].dx);
        Put16(b, at + 6, parts[i].dy);
        at += 8;
    }
}

// The shipped font's last positioning lookup, which holds its kerning by classes, and that lookup's first
// subtable, both as places in the file.
struct Kerning {
    std::size_t lookup = 0;
    std::size_t subtable = 0;
};
// Follows a chain of offsets, each counted from the start of the structure that holds it: table to
// lookup list, list to its last lookup, lookup to its first subtable. With three lookups the last
// one's offset is at 2 + 2 * 2 = 6 in the list. The checks are EXPECT because ASSERT cannot be
// used in a function that returns a value.
Kerning PairKerning(const std::string& b) {
    const std::size_t gpos = Directory(b).at("GPOS").offset;
    const std::size_t lookups = gpos + U16(b, gpos + 8);
    Kerning kerning;
    kerning.lookup = lookups + U16(b, lookups + 2 + 2 * (U16(b, lookups) - 1));
    kerning.subtable = kerning.lookup + U16(b, kerning.lookup + 6);
    EXPECT_EQ(U16(b, kerning.lookup), 2u) << "the last lookup adjusts pairs";
    EXPECT_EQ(U16(b, kerning.subtable), 2u) << "by classes";
    return kerning;
}

// Rewrites the simple outline of `glyph` as one contour of one point, at (100, 100), with `flag` (on the curve
// or not, coordinates as words).
void SetOnePoint(std::string& b, std::uint32_t glyph, std::uint8_t flag) {
    const std::size_t at = GlyphStarts(b)[glyph];
    // The 19 bytes are the 10-byte header, one contour end, the instruction length, one flag byte
    // and two coordinate words.
    ASSERT_LE(at + 19, GlyphStarts(b)[glyph + 1]) << "one point fits in glyph " << glyph;
    Put16(b, at, 1);
    SetBox(b, glyph, 100, 100, 100, 100);
    Put16(b, at + 10, 0);  // the contour ends at the first point
    Put16(b, at + 12, 0);  // no instructions
    b[at + 14] = static_cast<char>(flag);
    Put16(b, at + 15, 100);
    Put16(b, at + 17, 100);
}

// The em size the scale divides by, and the outlines the reader walks point by point and part by part: each
// case is refused with what is wrong, where the reader would divide by nothing, read past the glyph's bytes,
// assert, recurse for ever or overflow its 16-bit coordinates.
TEST(TrueTypeFile, RefusesAnEmSizeOrAnOutlineTheReaderCannotFollow) {
    const std::string shipped = ShippedFontBytes();
    ASSERT_FALSE(shipped.empty());
    const std::map<std::string, Entry> d = Directory(shipped);
    const std::uint32_t head = d.at("head").offset;
    // Glyph places in the undamaged font. The patches never touch the location table, so they hold
    // for the copies too.
    const std::vector<std::size_t> starts = GlyphStarts(shipped);
    const std::vector<std::uint32_t> simple = GlyphsWith(shipped, false, 16);
    std::vector<std::uint32_t> composite;
    // 26 bytes are the header and two parts of 8 bytes, the most that the nesting cases write into
    // one glyph.
    for (const std::uint32_t glyph : GlyphsWith(shipped, true, 26)) {
        // A glyph that others use as a part would spread its damage to them, and the message could
        // then name one of those instead.
        if (!UsedAsAPart(shipped, glyph)) composite.push_back(glyph);
    }
    ASSERT_FALSE(simple.empty());
    // The deepest case uses composite[16], so at least 17 such glyphs are needed.
    ASSERT_GE(composite.size(), 20u);
    const std::uint32_t letter = simple[0];
    const std::uint32_t whole = composite[0];
    const std::string name = "glyph " + std::to_string(whole);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        std::string error;  // how the message ends; empty: the font passes
    };
    // In a simple outline the last contour's end point is at 8 + 2 * contours and the instruction
    // length at 10 + 2 * contours; with two contours these are +12 and +14. An end point of 0xfffe
    // claims 65535 points. The em size is the word at +18 of the head table, and both limits, 16
    // and 16384, must pass.
    const Case cases[] = {
        {"no em size", [&](std::string& b) { Put16(b, head + 18, 0); }, "the font has no em size"},
        {"an em too small to draw", [&](std::string& b) { Put16(b, head + 18, 8); },
         "the font's em size of 8 is outside 16 to 16384 units"},
        {"an em larger than fonts use", [&](std::string& b) { Put16(b, head + 18, 30000); },
         "the font's em size of 30000 is outside 16 to 16384 units"},
        {"the smallest em", [&](std::string& b) { Put16(b, head + 18, 16); }, ""},
        {"the largest em", [&](std::string& b) { Put16(b, head + 18, 16384); }, ""},
        {"instructions past the outline",
         [&](std::string& b) { Put16(b, starts[letter] + 10 + 2 * U16(b, starts[letter]), 0xffff); },
         "glyph " + std::to_string(letter) + "'s outline runs past its end"},
        {"more points than the outline holds",
         [&](std::string& b) { Put16(b, starts[letter] + 8 + 2 * U16(b, starts[letter]), 0xfffe); },
         "glyph " + std::to_string(letter) + "'s outline runs past its end"},
        {"a last contour of one point off the curve", [&](std::string& b) { SetOnePoint(b, letter, 0x00); },
         "glyph " + std::to_string(letter) + "'s last contour starts off the curve with no point after it"},
        {"a last contour of one point on the curve", [&](std::string& b) { SetOnePoint(b, letter, 0x01); }, ""},
        {"a point outside the glyph's box",
         [&](std::string& b) { Put16(b, starts[letter] + 6, U16(b, starts[letter] + 6) - 1); },
         "glyph " + std::to_string(letter) + " has points outside its box"},
        {"a part outside the glyph's box",
         [&](std::string& b) {
             SetParts(b, whole, {{0x0003, letter, 0, 0}});
             // An unmoved part fills exactly the letter's own box, so lowering the top by one unit
             // leaves it outside by that unit.
             SetBox(b, whole, U16(b, starts[letter] + 2), U16(b, starts[letter] + 4), U16(b, starts[letter] + 6),
                    U16(b, starts[letter] + 8) - 1);
         },
         name + " places a part outside its box"},
        {"a part just inside the glyph's box",
         [&](std::string& b) {
             SetParts(b, whole, {{0x0003, letter, 0, 0}});
             // With the box equal to the letter's, the part touches all four edges and must pass:
             // the limits are inclusive.
             SetBox(b, whole, U16(b, starts[letter] + 2), U16(b, starts[letter] + 4), U16(b, starts[letter] + 6),
                    U16(b, starts[letter] + 8));
         },
         ""},
        {"kerning lookups with more subtables than bytes",
         [&](std::string& b) { Put16(b, PairKerning(b).lookup + 4, 0xffff); },
         "the GPOS table's kerning runs past its end"},
        {"a kerning class matrix larger than its table",
         [&](std::string& b) { Put16(b, PairKerning(b).subtable + 12, 0xffff); },
         "the GPOS table's kerning runs past its end"},
        {"kerning classes placed past the table",
         [&](std::string& b) { Put16(b, PairKerning(b).subtable + 10, 0xfff0); },
         "the GPOS table's kerning runs past its end"},
        {"a glyph made of itself",
         [&](std::string& b) {
             SetParts(b, whole, {{0x0003, whole, 0, 0}});
         },
         name + " is made of itself"},
        {"two glyphs made of each other",
         [&](std::string& b) {
             // Neither glyph names itself, so the loop shows only when the parts are followed
             // through both.
             SetParts(b, whole, {{0x0003, composite[1], 0, 0}});
             SetParts(b, composite[1], {{0x0003, whole, 0, 0}});
         },
         name + " is made of itself"},
        {"a part past the last glyph",
         [&](std::string& b) {
             SetParts(b, whole, {{0x0003, 0xffff, 0, 0}});
         },
         name + " has a part, glyph 65535, past the font's last glyph"},
        {"a part placed by matching points",
         [&](std::string& b) {
             // Without bit 0x0002 the two values are point numbers to be matched, not x and y
             // offsets.
             SetParts(b, whole, {{0x0001, letter, 0, 0}});
         },
         name + " places a part by matching points, which the reader cannot draw"},
        {"a part moved out of the reader's coordinates",
         [&](std::string& b) {
             // 0x7f00 is 32512, which leaves 255 units below the limit of 32767, fewer than the
             // letter needs. The next case moves it by 0x7000, or 28672, and leaves 4095, which is
             // enough.
             SetParts(b, whole, {{0x0003, letter, 0x7f00, 0}});
         },
         name + " places a part outside the coordinates the reader keeps"},
        {"a part moved far but inside",
         [&](std::string& b) {
             SetParts(b, whole, {{0x0003, letter, 0x7000, 0}});
         },
         ""},
        {"parts running past the outline",
         [&](std::string& b) {
             // The space behind the header, filled with whole parts of 8 bytes. A room of 30 bytes
             // takes three and leaves 6.
             const std::size_t room = starts[whole + 1] - starts[whole] - 10;
             SetParts(b, whole, std::vector<Part>(room / 8, Part{0x0003, letter, 0, 0}));
             // The last part says more follow, and the bytes left cannot hold another.
             Put16(b, starts[whole] + 10 + 8 * (room / 8 - 1), 0x0023);
             const std::size_t left = starts[whole] + 10 + 8 * (room / 8);
             // With 4 bytes or more left, a flags word and a valid glyph number are written, so
             // that the missing offsets are what runs out and not some stray glyph number that is
             // refused first.
             if (starts[whole + 1] - left >= 4) {
                 Put16(b, left, 0x0023);
                 Put16(b, left + 2, letter);
             }
         },
         name + "'s parts run past its end"},
        {"parts nested 17 deep",
         [&](std::string& b) {
             // composite[0] to composite[15] each hold the next one and composite[16] holds the
             // letter, so the chain from the first is 17 levels. The passing case at the end of
             // the table stops one glyph earlier, at 16.
             for (std::size_t i = 0; i < 16; ++i)
                 SetParts(b, composite[i], {{0x0003, composite[i + 1], 0, 0}});
             SetParts(b, composite[16], {{0x0003, letter, 0, 0}});
         },
         name + " nests its parts more than 16 deep"},
        {"parts doubling at every level",
         [&](std::string& b) {
             // The depth stays at the permitted 16, so only the total can be refused: two parts on
             // each of 16 levels make 2^16 = 65536 copies of the letter. The expected ending
             // leaves out which glyph is named.
             for (std::size_t i = 0; i < 15; ++i) {
                 SetParts(b, composite[i], {{0x0003, composite[i + 1], 0, 0}, {0x0003, composite[i + 1], 0, 0}});
             }
             SetParts(b, composite[15], {{0x0003, letter, 0, 0}, {0x0003, letter, 0, 0}});
         },
         " is made of too many outline points"},
        {"parts nested 16 deep",
         [&](std::string& b) {
             for (std::size_t i = 0; i < 15; ++i)
                 SetParts(b, composite[i], {{0x0003, composite[i + 1], 0, 0}});
             SetParts(b, composite[15], {{0x0003, letter, 0, 0}});
         },
         ""},
    };
    for (const Case& c : cases) {
        std::string bytes = shipped;
        c.damage(bytes);
        std::string error;
        const bool passes = TrueTypeFile::Check(bytes, &error).has_value();
        EXPECT_EQ(passes, c.error.empty()) << c.what << ": " << error;
        if (!c.error.empty()) {
            // The size is compared first because the subtraction is unsigned and would wrap for a
            // message shorter than the expected ending.
            EXPECT_TRUE(error.size() >= c.error.size() &&
                        error.compare(error.size() - c.error.size(), c.error.size(), c.error) == 0)
                << c.what << ": " << error;
        }
        // What passes is drawn; what is refused is refused by the font and the atlas with the file's name.
        const auto font = engine::Font::FromBytes(bytes, "fonts/damaged.ttf", &error);
        engine::TextureSet textures;
        const auto atlas = engine::GlyphAtlas::Create(bytes, textures);
        EXPECT_EQ(font != nullptr, passes) << c.what;
        EXPECT_EQ(atlas != nullptr, passes) << c.what;
        if (!passes) {
            // FromBytes was given the same error string, so this is its message and no longer the
            // one from Check.
            EXPECT_EQ(error.rfind("fonts/damaged.ttf: ", 0), 0u) << c.what << ": " << error;
            continue;
        }
        // A small em square makes the letters too large for the atlas at this size.
        if (U16(bytes, head + 18) != U16(shipped, head + 18)) continue;
        for (const char32_t character : {U'A', U'\u00C5', U'\u0416'}) {
            engine::GlyphPlacement glyph;
            EXPECT_TRUE(atlas->Find(character, 40.0f, glyph)) << c.what;
        }
    }
}

}  // namespace true_type_file_test
