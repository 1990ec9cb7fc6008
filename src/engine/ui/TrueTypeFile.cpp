/*
 * Walks a TrueType font's bytes front to back and refuses the font at the first offset or count
 * that leads out of its table. The header and table directory are settled first, then each table's
 * place in the file, then the contents of the tables, since each stage reads through positions the
 * one before has bounded. Small functions return false through `Fail`, which records the message,
 * so a failure passes straight up the `||` chains to the caller. Values found early, such as the
 * glyph count and the glyph locations, are handed on to later checks that depend on them.
 */
#include "engine/ui/TrueTypeFile.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/ui/TrueTypeBytes.h"
#include "engine/ui/TrueTypeOutlines.h"

namespace engine {

namespace true_type_detail {

// The em sizes the game's text scales from: below 16 units a glyph cannot be drawn sensibly, and the largest
// em square fonts use is 16384 units.
constexpr std::uint32_t SMALLEST_EM = 16;
constexpr std::uint32_t LARGEST_EM = 16384;

// Holds the state of one check and is meant for a single `Run`: `_start` and `_tableCount` are set
// before any table is looked up, and `_locations` is filled before the outlines are walked.
class Checker {
public:
    // The bytes are viewed, not copied, so they must outlive the checker; `error` may be null, and
    // then the messages are dropped.
    Checker(std::string_view bytes, std::string* error) : _bytes(bytes), _error(error) {}

    /// True when the reader may use the bytes; sets where the font starts and its glyph count.
    bool Run(int& fontOffset, int& glyphCount) {
        if (_bytes.Size() < 12) return Fail("not a TrueType font (too short)");
        // The limit also keeps every position in the file within a 32-bit signed int, so the cast
        // of `start` at the end of `Run` loses nothing.
        if (_bytes.Size() > 0x7fffffffu) return Fail("the font file is too large (over 2 GiB)");
        std::uint64_t start = 0;
        if (_bytes.TagIs(0, "ttcf")) {
            // A collection: the first font is the one used.
            if (!_bytes.Has(8, 8) || _bytes.U32(8) == 0) return Fail("the font collection holds no font");
            // The eight bytes bounded above hold the font count at 8 and the first font's offset
            // at 12. Only the directory is found from `start`: table offsets inside a collection
            // still count from the beginning of the file, so `Find` does not add it.
            start = _bytes.U32(12);
            if (!_bytes.Has(start, 12)) return Fail("the font collection points past the end of the file");
        }
        const std::uint32_t version = _bytes.U32(start);
        // Tested before the version because such a font would fail that test too, with a less
        // helpful message.
        if (_bytes.TagIs(start, "OTTO"))
            return Fail("the font has only CFF outlines; the game draws TrueType outlines");
        if (version != 0x00010000u && !_bytes.TagIs(start, "true")) return Fail("not a TrueType font");
        _start = start;
        _tableCount = _bytes.U16(start + 4);
        // A 12-byte header, then 16 bytes per table: ten tables in a plain font end at byte 172.
        // Once this is checked, `Find` can read every entry in full.
        const std::uint64_t directoryEnd = start + 12 + 16 * static_cast<std::uint64_t>(_tableCount);
        if (directoryEnd > _bytes.Size()) {
            return Fail("the table directory runs past the end of the file (" + std::to_string(_tableCount) +
                        " tables end at byte " + std::to_string(directoryEnd) + ", the file has " +
                        std::to_string(_bytes.Size()) + ")");
        }

        Table cmap, head, hhea, hmtx, maxp, loca, glyf, kern, gpos;
        bool hasKern = false;
        bool hasGpos = false;
        // Stops at the first table that is absent or out of place, so the message names that one.
        // After this, a position inside a table is also inside the file, and the checks below need
        // only compare with table lengths.
        if (!Required("cmap", cmap) || !Required("head", head) || !Required("hhea", hhea) || !Required("hmtx", hmtx) ||
            !Required("maxp", maxp) || !Required("loca", loca) || !Required("glyf", glyf) ||
            !Optional("kern", kern, hasKern) || !Optional("GPOS", gpos, hasGpos))
            return false;

        // Long enough for both fields read from this table, the em size at 18 and the location
        // format at 50.
        if (head.length < 54) return Fail("the head table is too short (" + std::to_string(head.length) + " bytes)");
        const std::uint32_t em = _bytes.U16(head.offset + 18);
        if (em == 0) return Fail("the font has no em size");
        if (em < SMALLEST_EM || em > LARGEST_EM) {
            return Fail("the font's em size of " + std::to_string(em) + " is outside " + std::to_string(SMALLEST_EM) +
                        " to " + std::to_string(LARGEST_EM) + " units");
        }
        const std::uint32_t locaFormat = _bytes.U16(head.offset + 50);
        if (locaFormat > 1) return Fail("the head table names an unknown glyph location format");
        if (maxp.length < 6) return Fail("the maxp table is too short");
        const std::uint32_t glyphs = _bytes.U16(maxp.offset + 4);
        if (glyphs == 0) return Fail("the font has no glyphs");
        // `Locations` must come before `Outlines`, which reads the glyph bounds it stores in
        // `_locations`.
        if (!Metrics(hhea, hmtx, glyphs) || !Locations(loca, glyf, glyphs, locaFormat) || !Outlines(glyf) ||
            !CharacterMap(cmap))
            return false;
        if (hasKern && !Kerning(kern)) return false;
        if (hasGpos && !Positioning(gpos)) return false;

        // The outputs are written only here, after every check, so a failed run leaves the
        // caller's values as they were.
        fontOffset = static_cast<int>(start);
        glyphCount = static_cast<int>(glyphs);
        return true;
    }

private:
    // Always returns false, so a check can report and leave in one statement. Callers return at
    // once on false, which keeps the first message from being overwritten.
    bool Fail(const std::string& what) {
        if (_error != nullptr) *_error = what;
        return false;
    }

    // The first directory entry with this tag, as the reader finds it; false when there is none.
    bool Find(const char* tag, Table& out, bool& inFile) {
        for (std::uint32_t i = 0; i < _tableCount; ++i) {
            const std::uint64_t entry = _start + 12 + 16 * static_cast<std::uint64_t>(i);
            if (!_bytes.TagIs(entry, tag)) continue;
            // An entry is the tag, a checksum, the offset and the length, four bytes each. A table
            // that lies outside the file still counts as found; `inFile` carries that apart so the
            // message can tell a missing table from a cut one.
            out.offset = _bytes.U32(entry + 8);
            out.length = _bytes.U32(entry + 12);
            inFile = _bytes.Has(out.offset, out.length);
            return true;
        }
        return false;
    }

    bool InFile(const char* tag, const Table& table, bool inFile) {
        if (inFile) return true;
        return Fail(std::string("the ") + tag + " table runs past the end of the file (it ends at byte " +
                    std::to_string(table.offset + table.length) + ", the file has " + std::to_string(_bytes.Size()) +
                    ")");
    }

    bool Required(const char* tag, Table& out) {
        bool inFile = false;
        if (!Find(tag, out, inFile)) return Fail(std::string("the font has no ") + tag + " table");
        return InFile(tag, out, inFile);
    }

    // An absent table passes with `present` false; one that is there must lie in the file just
    // like a required one.
    bool Optional(const char* tag, Table& out, bool& present) {
        bool inFile = false;
        present = Find(tag, out, inFile);
        return !present || InFile(tag, out, inFile);
    }

    // Advances and side bearings: a long entry per metric, then a short one per remaining glyph.
    bool Metrics(const Table& hhea, const Table& hmtx, std::uint32_t glyphs) {
        if (hhea.length < 36) return Fail("the hhea table is too short");
        const std::uint64_t longMetrics = _bytes.U16(hhea.offset + 34);
        if (longMetrics == 0) return Fail("the hhea table counts no glyph metrics");
        // A font may count more long entries than glyphs; the test keeps the unsigned subtraction
        // from wrapping. With 100 glyphs and 40 long entries the table needs 4 * 40 + 2 * 60 = 280
        // bytes.
        const std::uint64_t shortMetrics = glyphs > longMetrics ? glyphs - longMetrics : 0;
        if (4 * longMetrics + 2 * shortMetrics > hmtx.length)
            return Fail("the hmtx table is too short for " + std::to_string(glyphs) + " glyphs");
        return true;
    }

    // Every glyph's outline must start and end inside the glyf table, in order.
    bool Locations(const Table& loca, const Table& glyf, std::uint32_t glyphs, std::uint32_t format) {
        const std::uint64_t entrySize = format == 0 ? 2 : 4;
        // One entry more than there are glyphs, because a glyph ends where the next one starts and
        // the last needs an end too.
        if (entrySize * (static_cast<std::uint64_t>(glyphs) + 1) > loca.length)
            return Fail("the loca table is too short for " + std::to_string(glyphs) + " glyphs");
        std::uint64_t before = 0;
        _locations.assign(static_cast<std::size_t>(glyphs) + 1, 0);
        for (std::uint64_t i = 0; i <= glyphs; ++i) {
            const std::uint64_t at = loca.offset + i * entrySize;
            // The short format stores half the offset, so a stored 150 means byte 300 of the glyf
            // table.
            const std::uint64_t location =
                format == 0 ? 2 * static_cast<std::uint64_t>(_bytes.U16(at)) : _bytes.U32(at);
            // Equal neighbours are allowed: they mark a glyph with no outline, such as a space.
            if (location < before || location > glyf.length)
                return Fail("glyph " + std::to_string(i) + " lies outside the glyf table");
            before = location;
            _locations[static_cast<std::size_t>(i)] = location;
        }
        return true;
    }

    // The Unicode map the reader picks: the last record for Windows Unicode (BMP or full) or for the
    // Unicode platform.
    bool CharacterMap(const Table& cmap) {
        if (cmap.length < 4) return Fail("the cmap table is too short");
        const std::uint64_t records = _bytes.U16(cmap.offset + 2);
        if (4 + 8 * records > cmap.length) return Fail("the cmap table's records run past its end");
        std::uint64_t chosen = 0;
        bool found = false;
        // The loop does not stop at a match, so a later record replaces an earlier one. Its offset
        // is not bounded here; `Subtable` does that for the chosen record alone.
        for (std::uint64_t i = 0; i < records; ++i) {
            const std::uint64_t record = cmap.offset + 4 + 8 * i;
            const std::uint32_t platform = _bytes.U16(record);
            const std::uint32_t encoding = _bytes.U16(record + 2);
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
                chosen = _bytes.U32(record + 4);
                found = true;
            }
        }
        if (!found) return Fail("the cmap table has no Unicode character map");
        return Subtable(cmap, chosen);
    }

    bool Subtable(const Table& cmap, std::uint64_t at) {
        const std::uint64_t end = cmap.length;  // offsets below are relative to the cmap table
        // Comparing the position first keeps `end - position` from wrapping, and no sum is formed
        // that could overflow.
        auto inside = [end](std::uint64_t position, std::uint64_t count) {
            return position <= end && count <= end - position;
        };
        auto u16 = [&](std::uint64_t position) {
            return static_cast<std::uint64_t>(_bytes.U16(cmap.offset + position));
        };
        auto u32 = [&](std::uint64_t position) {
            return static_cast<std::uint64_t>(_bytes.U32(cmap.offset + position));
        };
        const std::string cut = "the Unicode character map runs past the cmap table";
        if (!inside(at, 4)) return Fail(cut);
        const std::uint64_t format = u16(at);
        switch (format) {
            case 0:
                if (!inside(at, u16(at + 2))) return Fail(cut);
                return true;
            case 6:
                // A 10-byte header with the entry count at 8, then a 2-byte glyph number per
                // entry.
                if (!inside(at, 10) || !inside(at + 10, 2 * u16(at + 8))) return Fail(cut);
                return true;
            case 12:
            case 13:
                // A 16-byte header, then 12 bytes per group. The count is a full 32-bit number, so
                // the product needs the 64 bits `u32` returns.
                if (!inside(at, 16) || !inside(at + 16, 12 * u32(at + 12))) return Fail(cut);
                return true;
            case 4:
                return SegmentMap(at, inside, u16, cut);
            default:
                return Fail("the Unicode character map has format " + std::to_string(format) +
                            ", which the reader cannot use");
        }
    }

    // Segments of character ranges, searched by halves with the header's search values, each range mapped by a
    // delta or through the glyph array that follows the segments.
    template <class Inside, class U16>
    bool SegmentMap(std::uint64_t at, const Inside& inside, const U16& u16, const std::string& cut) {
        if (!inside(at, 14)) return Fail(cut);
        // The header stores twice the segment count, which is also the byte length of each of the
        // four arrays that follow, so an odd value cannot be right.
        const std::uint64_t segmentBytes = u16(at + 6);
        if (segmentBytes == 0 || segmentBytes % 2 != 0)
            return Fail("the Unicode character map has a bad segment count");
        // The 14-byte header, the four arrays and two padding bytes after the first array: 39
        // segments give 78 bytes an array and 328 in all.
        if (!inside(at, 16 + 4 * segmentBytes)) return Fail(cut);
        // The search starts from the header's values, so they must be the ones the segment count gives.
        const std::uint64_t segments = segmentBytes / 2;
        std::uint64_t power = 1;
        std::uint64_t log = 0;
        // Finds the greatest power of two not above the segment count and its exponent. For 39
        // segments that is 32 and 5, so the header must hold 64, 5 and 78 - 64 = 14.
        while (power * 2 <= segments) {
            power *= 2;
            ++log;
        }
        if (u16(at + 8) != 2 * power || u16(at + 10) != log || u16(at + 12) != segmentBytes - 2 * power)
            return Fail("the Unicode character map's search values do not match its segments");
        const std::uint64_t rangeOffsets = at + 16 + 3 * segmentBytes;
        for (std::uint64_t i = 0; i < segments; ++i) {
            const std::uint64_t last = u16(at + 14 + 2 * i);
            const std::uint64_t first = u16(at + 16 + segmentBytes + 2 * i);
            const std::uint64_t rangeOffset = u16(rangeOffsets + 2 * i);
            // A zero offset means the glyph comes from the delta, with no array to read. An empty
            // range is skipped too, as `last - first` would wrap below.
            if (rangeOffset == 0 || first > last) continue;
            // The offset counts from the place where it is itself stored, not from the start of
            // the map. A range from 32 to 126 needs 2 * 94 + 2 = 190 bytes, two for each of its 95
            // characters.
            if (!inside(rangeOffsets + 2 * i + rangeOffset, 2 * (last - first) + 2))
                return Fail("the Unicode character map's glyph array runs past the cmap table");
        }
        return true;
    }

    // The positioning table as the reader walks it for kerning: every lookup's header, and for pair
    // adjustments each subtable's coverage, then its pair sets or its class definitions and class matrix.
    bool Positioning(const Table& gpos) {
        if (gpos.length < 10) return Fail("the GPOS table is too short");
        // Other versions the reader leaves alone.
        if (_bytes.U16(gpos.offset) != 1 || _bytes.U16(gpos.offset + 2) != 0) return true;
        const std::uint64_t end = gpos.length;  // offsets below are relative to the GPOS table
        auto inside = [end](std::uint64_t position, std::uint64_t count) {
            return position <= end && count <= end - position;
        };
        auto u16 = [&](std::uint64_t position) {
            return static_cast<std::uint64_t>(_bytes.U16(gpos.offset + position));
        };
        const std::string cut = "the GPOS table's kerning runs past its end";
        const std::uint64_t lookups = u16(8);
        // The lookup list is a count followed by that many 2-byte offsets, each measured from the
        // start of the list.
        if (!inside(lookups, 2) || !inside(lookups + 2, 2 * u16(lookups))) return Fail(cut);
        for (std::uint64_t i = 0; i < u16(lookups); ++i) {
            const std::uint64_t lookup = lookups + u16(lookups + 2 + 2 * i);
            if (!inside(lookup, 6)) return Fail(cut);
            // Type 2 is pair adjustment. Any other lookup needs only its header in bounds, as its
            // subtables are not followed.
            if (u16(lookup) != 2) continue;
            const std::uint64_t subtables = u16(lookup + 4);
            if (!inside(lookup + 6, 2 * subtables)) return Fail(cut);
            for (std::uint64_t j = 0; j < subtables; ++j) {
                // Subtable offsets count from their lookup, while the offsets inside a subtable
                // count from the subtable itself.
                if (!PairAdjustment(lookup + u16(lookup + 6 + 2 * j), inside, u16, cut)) return false;
            }
        }
        return true;
    }

    // The glyph's place in the coverage is read first; a pair set is then looked up by that place before the
    // reader compares it with the count of pair sets, so every place the coverage gives must name one.
    template <class Inside, class U16>
    bool PairAdjustment(std::uint64_t at, const Inside& inside, const U16& u16, const std::string& cut) {
        if (!inside(at, 4)) return Fail(cut);
        const std::uint64_t coverage = at + u16(at + 2);
        if (!inside(coverage, 4)) return Fail(cut);
        const std::uint64_t coverageFormat = u16(coverage);
        const std::uint64_t entries = u16(coverage + 2);
        std::uint64_t places = 0;  // one past the greatest place the coverage gives
        if (coverageFormat == 1) {
            if (!inside(coverage + 4, 2 * entries)) return Fail(cut);
            places = entries;
        } else if (coverageFormat == 2) {
            if (!inside(coverage + 4, 6 * entries)) return Fail(cut);
            for (std::uint64_t k = 0; k < entries; ++k) {
                const std::uint64_t range = coverage + 4 + 6 * k;
                const std::uint64_t first = u16(range);
                const std::uint64_t last = u16(range + 2);
                // A range gives its first glyph the place stored at its end and counts up from
                // there. Glyphs 10 to 14 starting at place 3 take places 3 to 7, so `places`
                // becomes at least 8. Reversed ranges cover nothing and would wrap the
                // subtraction.
                if (last >= first) places = std::max(places, u16(range + 4) + last - first + 1);
            }
        } else {
            return true;  // the reader finds no glyph in it
        }
        // With no glyph covered the rest of the subtable is never reached, so it is not held to
        // any length.
        if (places == 0) return true;
        if (!inside(at, 8)) return Fail(cut);
        // Only advances of the first glyph are read; other value formats the reader skips.
        if (u16(at + 4) != 4 || u16(at + 6) != 0) return true;
        const std::uint64_t format = u16(at);
        if (format == 1) {
            if (!inside(at, 10)) return Fail(cut);
            const std::uint64_t pairSets = u16(at + 8);
            if (places > pairSets) return Fail("the GPOS table's kerning covers glyphs it has no pairs for");
            if (!inside(at + 10, 2 * pairSets)) return Fail(cut);
            // Each set is a count and then four bytes per pair, the second glyph and one advance;
            // that size holds only because the value formats were fixed above. Sets beyond the
            // covered places are checked as well.
            for (std::uint64_t k = 0; k < pairSets; ++k) {
                const std::uint64_t pairs = at + u16(at + 10 + 2 * k);
                if (!inside(pairs, 2) || !inside(pairs + 2, 4 * u16(pairs))) return Fail(cut);
            }
        } else if (format == 2) {
            if (!inside(at, 16)) return Fail(cut);
            // Both class definitions, for the first and the second glyph. Format 1 is a 6-byte
            // header and a class per glyph; format 2 is a 4-byte header and 6 bytes per glyph
            // range.
            for (const std::uint64_t classes : {at + u16(at + 8), at + u16(at + 10)}) {
                if (!inside(classes, 2)) return Fail(cut);
                const std::uint64_t classFormat = u16(classes);
                if (classFormat == 1 && (!inside(classes, 6) || !inside(classes + 6, 2 * u16(classes + 4))))
                    return Fail(cut);
                if (classFormat == 2 && (!inside(classes, 4) || !inside(classes + 4, 6 * u16(classes + 2))))
                    return Fail(cut);
            }
            // One 2-byte advance for each combination of first and second class: 10 by 20 classes
            // take 400 bytes.
            if (!inside(at + 16, 2 * u16(at + 12) * u16(at + 14))) return Fail(cut);
        }
        return true;
    }

    // The outline check needs a string to write to, while `_error` may be null, so the message
    // goes through a local one and `Fail`.
    bool Outlines(const Table& glyf) {
        std::string problem;
        if (TrueTypeOutlines(_bytes, glyf, _locations).Check(problem)) return true;
        return Fail(problem);
    }

    // Only the first subtable is read, and only when it holds horizontal pairs.
    bool Kerning(const Table& kern) {
        if (kern.length < 4) return Fail("the kern table is too short");
        // A table that counts no subtables is complete with its 4-byte header, so this comes
        // before the longer length is asked for.
        if (_bytes.U16(kern.offset + 2) == 0) return true;
        if (kern.length < 18) return Fail("the kern table is too short");
        if (_bytes.U16(kern.offset + 8) != 1) return true;
        const std::uint64_t pairs = _bytes.U16(kern.offset + 10);
        // The pairs start after the 4-byte table header and the 14-byte subtable header, six bytes
        // each: 100 pairs need 618 bytes.
        if (18 + 6 * pairs > kern.length) return Fail("the kern table's pairs run past its end");
        return true;
    }

    Bytes _bytes;
    std::string* _error;
    // Glyph starts relative to the glyf table, never decreasing, with one last entry for the end
    // of the final glyph.
    std::vector<std::uint64_t> _locations;
    std::uint64_t _start = 0;
    std::uint32_t _tableCount = 0;
};

}  // namespace true_type_detail

// The result keeps two numbers and no reference to the bytes, so it speaks only for the bytes it
// was made from. `*error` is left alone when the check passes.
std::optional<TrueTypeFile> TrueTypeFile::Check(std::string_view bytes, std::string* error) {
    int fontOffset = 0;
    int glyphCount = 0;
    if (!true_type_detail::Checker(bytes, error).Run(fontOffset, glyphCount)) return std::nullopt;
    TrueTypeFile file;
    file._fontOffset = fontOffset;
    file._glyphCount = glyphCount;
    return file;
}

}  // namespace engine
