/*
 * Checks the size limits of the street reader from both sides: a street that fills the limits must
 * parse, and a street with too many elements must be refused at the line of the first one over.
 * StreetText writes a street from a set of counts and notes line numbers as it goes, so a test
 * sets the counts, builds once, and then looks up the line it expects in the message. Error() does
 * the build and the failing parse for the refusal cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/street/StreetTemplate.h"

namespace street_limits_test {

using game::StreetTemplate;

// A street file of a chosen size, one element a line, that remembers the line of every tile, pattern,
// point and path node it writes.
struct StreetText {
    // The defaults make a small street that reads: three tiles are the least the reader takes, the
    // tiles all use Block0, and node N0 needs N1 to link to.
    std::size_t tiles = 3;
    std::size_t patterns = 1;
    std::size_t zombiePoints = 2;
    std::size_t hordePoints = 0;
    std::size_t spawners = 0;  // further strips of every pattern, one zombie point each
    std::size_t wayPoints = 2;

    // Build appends to the text and to the line lists without clearing them, so build a StreetText
    // once; a second call would put two objects into one text.
    std::string text;
    std::vector<int> tileLines, patternLines, pointLines, spawnerLines, wayPointLines;

    std::string Build() {
        int line = 1;
        // Returns the number of the line just written, then moves on. A row must hold no line
        // break of its own, or the later numbers would fall behind the text.
        auto add = [&](const std::string& row) {
            text += row + "\n";
            return line++;
        };
        add("{");
        add(R"("id": 1, "palette": "suburb", "tileLength": 24, "tileWidth": 14,)");
        add(R"("carSpawnPoint": [0, 0, 4], "garagePoint": [60, 0, 0],)");
        add(R"("patterns": {)");
        for (std::size_t p = 0; p < patterns; ++p) {
            patternLines.push_back(add("\"Block" + std::to_string(p) + "\": {\"points\": {"));
            add("\"zombie\": [");
            for (std::size_t i = 0; i < zombiePoints; ++i)
                pointLines.push_back(add(std::string("[0, 0, 12]") + (i + 1 < zombiePoints ? "," : "")));
            // The condition that opens the horde list here also closes it below, and the spawners
            // list is paired in the same way. Change both ends together.
            add(std::string("]") + (hordePoints > 0 ? ", \"horde\": [" : ""));
            for (std::size_t i = 0; i < hordePoints; ++i)
                pointLines.push_back(add(std::string("[9, 0, 18]") + (i + 1 < hordePoints ? "," : "")));
            add(std::string(hordePoints > 0 ? "]" : "") + "}" + (spawners > 0 ? ", \"spawners\": [" : ""));
            // Strip i lies at distance i, so the 16 strips of a full pattern stand at 0 to 15,
            // within the tile length of 24.
            for (std::size_t i = 0; i < spawners; ++i)
                spawnerLines.push_back(add("{\"at\": " + std::to_string(i) + R"(, "points": {"zombie": [[0, 0, 9]]}})" +
                                           (i + 1 < spawners ? "," : "")));
            add(std::string(spawners > 0 ? "]" : "") + "}" + (p + 1 < patterns ? "," : ""));
        }
        add("},");
        add(R"("tiles": [)");
        for (std::size_t t = 0; t < tiles; ++t) {
            // The cast keeps the sum signed: the first tile starts at -24, which unsigned
            // arithmetic would wrap to a huge number.
            tileLines.push_back(add("{\"position\": [0, 0, " + std::to_string(24 * static_cast<int>(t) - 24) +
                                    "], \"pattern\": \"Block0\"}" + (t + 1 < tiles ? "," : "")));
        }
        add("],");
        add(R"("wayPoints": [)");
        for (std::size_t w = 0; w < wayPoints; ++w) {
            const std::string link = "N" + std::to_string(w == 0 ? 1 : 0);
            wayPointLines.push_back(add("{\"id\": \"N" + std::to_string(w) +
                                        "\", \"position\": [0, 0, 12], \"links\": [\"" + link + "\"]}" +
                                        (w + 1 < wayPoints ? "," : "")));
        }
        add("]");
        add("}");
        return text;
    }
};

// Takes the street by reference because the caller reads its line lists after the build.
std::string Error(StreetText& street) {
    std::string error;
    const std::string text = street.Build();
    EXPECT_FALSE(StreetTemplate::Parse("loc-1.json", text, error, 1));
    return error;
}

TEST(StreetLimits, AStreetAtEveryLimitReads) {
    StreetText street;
    street.tiles = StreetTemplate::MAX_TILES;
    street.patterns = StreetTemplate::MAX_PATTERNS;
    street.zombiePoints = 100;
    street.spawners = StreetTemplate::MAX_PATTERN_SPAWNERS;
    // Fills the pattern exactly: 128 - 100 - 16 leaves 12 horde points beside the 100 zombie
    // points and the one point of each strip.
    street.hordePoints = StreetTemplate::MAX_PATTERN_POINTS - 100 - StreetTemplate::MAX_PATTERN_SPAWNERS;
    street.wayPoints = StreetTemplate::MAX_WAY_POINTS;
    std::string error;
    const std::optional<StreetTemplate> read = StreetTemplate::Parse("loc-1.json", street.Build(), error, 1);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Tiles.size(), 32u);
    EXPECT_EQ(read->Patterns.size(), 32u);
    EXPECT_EQ(read->Patterns[31].Points.size(), 128u);
    EXPECT_EQ(read->WayPoints.size(), 256u);
}

// Every tile builds its pattern's points, so one long list cost hundreds of megabytes and minutes of play.
TEST(StreetLimits, OneTooManyIsRefusedAtItsLine) {
    {
        StreetText street;
        street.tiles = 33;
        const std::string error = Error(street);
        EXPECT_EQ(error, "loc-1.json:" + std::to_string(street.tileLines[32]) +
                             ": a street has at most 32 tiles, not 33; this is tile 33");
    }
    {
        StreetText street;
        street.patterns = 33;
        const std::string error = Error(street);
        EXPECT_EQ(error, "loc-1.json:" + std::to_string(street.patternLines[32]) +
                             ": a street has at most 32 patterns; pattern \"Block32\" is one too many");
    }
    {
        // The limit counts the kinds together: the 129th point is the horde's 29th.
        StreetText street;
        street.zombiePoints = 100;
        street.hordePoints = 29;
        const std::string error = Error(street);
        EXPECT_EQ(error, "loc-1.json:" + std::to_string(street.pointLines[128]) +
                             ": pattern \"Block0\" has more than 128 points; a pattern has at most that many, of all "
                             "kinds together");
    }
    {
        StreetText street;
        // The line must still be that of the 129th point, not of the list's end. Searching
        // backwards from position 0 can match only at the start, so this tests a prefix.
        street.zombiePoints = 10000;
        const std::string error = Error(street);
        EXPECT_EQ(error.rfind("loc-1.json:" + std::to_string(street.pointLines[128]) + ": ", 0), 0u) << error;
    }
    {
        StreetText street;
        street.spawners = 17;
        const std::string error = Error(street);
        EXPECT_EQ(error, "loc-1.json:" + std::to_string(street.spawnerLines[16]) +
                             ": pattern \"Block0\" has more than 16 spawners");
    }
    {
        // The strips' points count with the tile start's: 100 there, the 29th strip point is one too many.
        StreetText street;
        // 100 + 16 points at the tile's start leave room for 12 strips of one point. The 13th
        // strip holds the 129th point, while 13 strips alone stay under the limit of 16.
        street.zombiePoints = 100;
        street.hordePoints = 16;
        street.spawners = 13;
        const std::string error = Error(street);
        EXPECT_EQ(error.rfind("loc-1.json:" + std::to_string(street.spawnerLines[12]) +
                                  ": pattern \"Block0\" spawner 13 has more than 128 points",
                              0),
                  0u)
            << error;
    }
    {
        StreetText street;
        street.wayPoints = 257;
        const std::string error = Error(street);
        EXPECT_EQ(error, "loc-1.json:" + std::to_string(street.wayPointLines[256]) +
                             ": a street has at most 256 path nodes, not 257; this is node 257");
    }
}

TEST(StreetLimits, AFileOverOneMebibyteIsNotParsed) {
    StreetText street;
    std::string text = street.Build();
    // Blanks after the opening brace mean nothing in JSON, so they change the size alone. The
    // padding brings the text to exactly 1048576 bytes, and one more blank must tip it over.
    text.insert(1, StreetTemplate::MAX_FILE_BYTES - text.size(), ' ');
    std::string error;
    EXPECT_TRUE(StreetTemplate::Parse("loc-1.json", text, error, 1)) << "exactly at the limit: " << error;
    text.insert(1, " ");
    EXPECT_FALSE(StreetTemplate::Parse("loc-1.json", text, error, 1));
    EXPECT_EQ(error, "loc-1.json:1: the file has 1048577 bytes; a street file has at most 1048576 (1 MiB)");
}

}  // namespace street_limits_test
