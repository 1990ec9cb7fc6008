#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/street/StreetTemplate.h"

namespace street_template_test {

// A valid street; each error case below changes one piece of it. Line numbers matter to the cases.
const std::string BASE = R"({
  "id": 9,
  "palette": "night",
  "tileLength": 24,
  "tileWidth": 14,
  "carSpawnPoint": [0, 0, 4],
  "garagePoint": [60, 0, 0],
  "patterns": {
    "A": {
      "label": "Alley",
      "points": {
        "zombie": [[-4, 0, 14], [4, 0, 17]],
        "horde": [[-9, 0, 18]]
      }
    }
  },
  "tiles": [
    {"position": [0, 0, -24], "pattern": "A"},
    {"position": [0, 0, 0], "pattern": "A"},
    {"position": [0, 0, 24], "pattern": "A"}
  ],
  "wayPoints": [
    {"id": "N0", "position": [0, 0, 12], "links": ["N1"]},
    {"id": "N1", "position": [0, 0, 36], "links": ["N0"]}
  ]
}
)";

// Swaps the first match only, so `from` must be long enough to pick out the right place: "[0, 0,
// 0], \"pattern\"" finds the second tile. A piece that is not found fails the test but does not
// stop it, and the text comes back unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the case does not match the base text: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(StreetTemplateReader, ReadsEveryMemberOfAValidStreet) {
    std::string error;
    // Without a fourth argument the street's id is not held against an expected one; the test of
    // another street's file passes it.
    const std::optional<game::StreetTemplate> street = game::StreetTemplate::Parse("loc-9.json", BASE, error);
    ASSERT_TRUE(street.has_value()) << error;
    EXPECT_EQ(street->Id, 9);
    EXPECT_EQ(street->Palette, "night");
    EXPECT_FLOAT_EQ(street->TileLength, 24.0f);
    EXPECT_FLOAT_EQ(street->TileWidth, 14.0f);
    EXPECT_EQ(street->CarSpawnPoint, engine::Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(street->GaragePoint, engine::Vector3(60.0f, 0.0f, 0.0f));
    ASSERT_EQ(street->Tiles.size(), 3u);
    EXPECT_EQ(street->Tiles[0].Position, engine::Vector3(0.0f, 0.0f, -24.0f));
    EXPECT_EQ(street->Tiles[2].Position, engine::Vector3(0.0f, 0.0f, 24.0f));
    const game::StreetPattern* pattern = street->FindPattern("A");
    ASSERT_NE(pattern, nullptr);
    // The pattern's kinds end up in one list: two zombie points and then one horde point. The size
    // is asserted first because a failed ASSERT leaves the test before the indexing below.
    ASSERT_EQ(pattern->Points.size(), 3u);
    EXPECT_EQ(pattern->Points[1].Type, game::PointType::Zombie);
    EXPECT_EQ(pattern->Points[1].Position, engine::Vector3(4.0f, 0.0f, 17.0f));
    EXPECT_EQ(pattern->Points[2].Type, game::PointType::Horde);
    ASSERT_EQ(street->WayPoints.size(), 2u);
    EXPECT_EQ(street->WayPoints[1].Links, std::vector<std::string>{"N0"});
    EXPECT_TRUE(error.empty());
}

// A further strip sends its points from where it lies: their z counts from the strip, and the tile holds
// them at the strip plus that distance.
TEST(StreetTemplateReader, ReadsTheFurtherSpawnerStripsOfAPattern) {
    // The piece replaced runs over the line break to the brace that closes \"points\", so
    // \"spawners\" becomes its sibling inside pattern A. The spacing must match BASE exactly.
    const std::string text =
        Replace(BASE, "\"horde\": [[-9, 0, 18]]\n      }",
                "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": [{\"at\": 6, \"points\": "
                "{\"zombie\": [[1, 0, 9]]}}, {\"at\": 12.5, \"points\": {\"boss\": [[0, 0, 11]]}}]");
    std::string error;
    const std::optional<game::StreetTemplate> street = game::StreetTemplate::Parse("loc-9.json", text, error);
    ASSERT_TRUE(street.has_value()) << error;
    const game::StreetPattern* pattern = street->FindPattern("A");
    ASSERT_NE(pattern, nullptr);
    // The three points of the tile's start come first and one point from each of the two strips
    // follows, at indexes 3 and 4.
    ASSERT_EQ(pattern->Points.size(), 5u);
    EXPECT_FLOAT_EQ(pattern->Points[0].Strip, 0.0f) << "the points of the tile's start";
    EXPECT_EQ(pattern->Points[3].Type, game::PointType::Zombie);
    // The file gives z = 9 counted from the strip at 6, so the point is held at 6 + 9 = 15. The
    // boss below works the same way: 12.5 + 11 = 23.5.
    EXPECT_EQ(pattern->Points[3].Position, engine::Vector3(1.0f, 0.0f, 15.0f));
    EXPECT_FLOAT_EQ(pattern->Points[3].Strip, 6.0f);
    EXPECT_EQ(pattern->Points[4].Type, game::PointType::Boss);
    EXPECT_EQ(pattern->Points[4].Position, engine::Vector3(0.0f, 0.0f, 23.5f));
    EXPECT_FLOAT_EQ(pattern->Points[4].Strip, 12.5f);
}

struct ReaderCase {
    // Shown through SCOPED_TRACE when a check fails, to tell which row of the table it was.
    const char* what;
    // The piece of BASE to replace. If it is the whole of BASE, `to` is a complete file of its
    // own.
    std::string from;
    std::string to;
    std::string expected;  // "file:line: " followed by a piece of the message
};

TEST(StreetTemplateReader, RefusesAFaultyStreetNamingTheFileAndLine) {
    // Distances in the messages run from the tile before: moving tile 3 to 30 puts it 30 after
    // tile 2 at 0, and moving tile 2 to -48 puts it -24 after tile 1 at -24. The two coordinate
    // overflows differ: 1e300 fits a double but not a float, while -1e999 is past the double range
    // too and shows up as -inf. A strip at 24 is refused because the tile is 24 long, so that is
    // already its end.
    const std::vector<ReaderCase> cases = {
        {"bad JSON", "\"tileWidth\": 14,", "\"tileWidth\": 14,,", "loc-9.json:5: not valid JSON"},
        {"unterminated list", "[[-9, 0, 18]]", "[[-9, 0, 18]", "loc-9.json:14: not valid JSON"},
        {"not an object", BASE, "[1, 2]", "loc-9.json:1: a street file must hold one object"},
        {"unknown pattern", "[0, 0, 0], \"pattern\": \"A\"", "[0, 0, 0], \"pattern\": \"D\"",
         "loc-9.json:19: tile 2: unknown pattern \"D\""},
        {"missing street member", "  \"tileWidth\": 14,\n", "", "loc-9.json:1: the street has no \"tileWidth\""},
        {"missing tile member", "{\"position\": [0, 0, 24], \"pattern\": \"A\"}", "{\"position\": [0, 0, 24]}",
         "loc-9.json:20: tile 3 has no \"pattern\""},
        {"missing points", "      \"points\": {", "      \"spots\": {", "loc-9.json:11: unknown member \"spots\""},
        {"length as text", "\"tileLength\": 24", "\"tileLength\": \"24\"",
         "loc-9.json:4: \"tileLength\" must be a number"},
        {"coordinate as text", "\"carSpawnPoint\": [0, 0, 4]", "\"carSpawnPoint\": [0, \"0\", 4]",
         "loc-9.json:6: \"carSpawnPoint\" must be a number"},
        {"two coordinates", "\"garagePoint\": [60, 0, 0]", "\"garagePoint\": [60, 0]",
         "loc-9.json:7: \"garagePoint\" must be an array of three numbers"},
        {"id as fraction", "\"id\": 9", "\"id\": 9.5", "loc-9.json:2: \"id\" must be a whole number"},
        {"id zero", "\"id\": 9", "\"id\": 0", "loc-9.json:2: \"id\" must be a whole number of at least 1"},
        {"negative length", "\"tileLength\": 24", "\"tileLength\": -24",
         "loc-9.json:4: \"tileLength\" must be above 0"},
        {"tile spacing", "[0, 0, 24], \"pattern\"", "[0, 0, 30], \"pattern\"",
         "loc-9.json:20: tile 3 starts 30 after the tile before it"},
        {"tiles out of order", "[0, 0, 0], \"pattern\"", "[0, 0, -48], \"pattern\"",
         "loc-9.json:19: tile 2 starts -24 after the tile before it"},
        {"tile out of line", "[0, 0, 24], \"pattern\"", "[2, 0, 24], \"pattern\"",
         "loc-9.json:20: tile 3 is not in line with the tile before it"},
        {"too few tiles", ",\n    {\"position\": [0, 0, 24], \"pattern\": \"A\"}", "",
         "loc-9.json:17: a street needs at least 3 tiles"},
        {"unknown point kind", "\"horde\": [[-9, 0, 18]]", "\"hoard\": [[-9, 0, 18]]",
         "loc-9.json:13: pattern \"A\": unknown point kind \"hoard\""},
        {"point outside its tile", "[4, 0, 17]", "[4, 0, 25]",
         "loc-9.json:12: pattern \"A\" zombie point 2 lies outside its tile"},
        {"misspelt member", "\"label\": \"Alley\"", "\"lable\": \"Alley\"",
         "loc-9.json:10: unknown member \"lable\" in pattern \"A\""},
        {"unknown palette", "\"palette\": \"night\"", "\"palette\": \"dusk\"",
         "loc-9.json:3: unknown palette \"dusk\""},
        {"car beyond the strip", "\"carSpawnPoint\": [0, 0, 4]", "\"carSpawnPoint\": [0, 0, 30]",
         "loc-9.json:6: the car spawn point must be on the road"},
        {"car off the road", "\"carSpawnPoint\": [0, 0, 4]", "\"carSpawnPoint\": [9, 0, 4]",
         "loc-9.json:6: the car spawn point must be on the road"},
        {"link to nowhere", "\"links\": [\"N0\"]", "\"links\": [\"N7\"]",
         "loc-9.json:24: path node \"N1\" links to unknown node \"N7\""},
        {"repeated node id", "{\"id\": \"N1\"", "{\"id\": \"N0\"",
         "loc-9.json:24: path node 2: the id \"N0\" is used twice"},
        {"huge coordinate", "[-4, 0, 14]", "[-4, 1e300, 14]",
         "loc-9.json:12: pattern \"A\" zombie point 1 is out of range"},
        {"coordinate past the double range", "[-4, 0, 14]", "[-4, -1e999, 14]",
         "loc-9.json:12: pattern \"A\" zombie point 1 is out of range: -inf"},
        {"strip past its tile", "\"horde\": [[-9, 0, 18]]\n      }",
         "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": [{\"at\": 24, \"points\": {}}]",
         "loc-9.json:14: pattern \"A\" spawner 1: \"at\" must lie on its tile"},
        {"strip behind its tile", "\"horde\": [[-9, 0, 18]]\n      }",
         "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": [{\"at\": -1, \"points\": {}}]",
         "loc-9.json:14: pattern \"A\" spawner 1: \"at\" must lie on its tile"},
        {"strip as text", "\"horde\": [[-9, 0, 18]]\n      }",
         "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": [{\"at\": \"6\", \"points\": {}}]",
         "loc-9.json:14: pattern \"A\" spawner 1: \"at\" must be a number"},
        {"misspelt spawner member", "\"horde\": [[-9, 0, 18]]\n      }",
         "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": [{\"at\": 6, \"dots\": {}}]",
         "loc-9.json:14: unknown member \"dots\" in pattern \"A\" spawner 1"},
        {"spawner without points", "\"horde\": [[-9, 0, 18]]\n      }",
         "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": [{\"at\": 6}]",
         "loc-9.json:14: pattern \"A\" spawner 1 has no \"points\""},
        {"spawners not a list", "\"horde\": [[-9, 0, 18]]\n      }",
         "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": {\"at\": 6}",
         "loc-9.json:14: pattern \"A\": \"spawners\" must be a list"},
        {"spawner point too far ahead", "\"horde\": [[-9, 0, 18]]\n      }",
         "\"horde\": [[-9, 0, 18]]\n      }, \"spawners\": [{\"at\": 6, \"points\": {\"zombie\": [[0, 0, 25]]}}]",
         "loc-9.json:14: pattern \"A\" spawner 1 zombie point 1 lies outside its tile"},
        {"pattern without points or spawners",
         "\"label\": \"Alley\",\n      \"points\": {\n        \"zombie\": [[-4, 0, 14], [4, 0, 17]],\n"
         "        \"horde\": [[-9, 0, 18]]\n      }",
         "\"label\": \"Alley\"", "loc-9.json:9: pattern \"A\" has no \"points\" and no \"spawners\""},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.from == BASE ? c.to : Replace(BASE, c.from, c.to);
        std::string error;
        const std::optional<game::StreetTemplate> street = game::StreetTemplate::Parse("loc-9.json", text, error);
        EXPECT_FALSE(street.has_value());
        // Only the start of the message is compared, so a row may stop before the wording that
        // follows, but the file name and line must match exactly.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

// The number after the error string is the id the caller expects. BASE holds 9 on its second line,
// so asking for 2 is refused there and asking for 9 passes.
TEST(StreetTemplateReader, RefusesAFileOfAnotherStreet) {
    std::string error;
    EXPECT_FALSE(game::StreetTemplate::Parse("loc-2.json", BASE, error, 2).has_value());
    EXPECT_EQ(error, "loc-2.json:2: the file describes street 9, not street 2");
    // Emptied so that text printed by a failure of the next check cannot be left over from the
    // refusal above.
    error.clear();
    EXPECT_TRUE(game::StreetTemplate::Parse("loc-9.json", BASE, error, 9).has_value()) << error;
}

// The shipped streets: the same strip of six tiles A B C A B C, each tile with seven spawner strips, each
// street with its own palette.
struct ShippedPoint {
    game::PointType type;
    // Already includes the strip's distance, as the reader stores it. In pattern A the zombie at z
    // = 10.5 with strip 3 is 7.5 ahead of its strip. A z above 24, such as 30 with strip 21, lies
    // past the end of the tile but only 9 ahead of the strip.
    engine::Vector3 position;  // on the tile
    float strip;               // the spawner strip that sends it
};

TEST(StreetTemplateReader, ShippedStreetsMatchTheDocumentedLayout) {
    using game::PointType;
    // One table serves all four streets, so a change to a pattern has to be made alike in each
    // shipped file and here. The order of the rows does not matter, since the points are searched
    // for below.
    const std::vector<std::pair<std::string, std::vector<ShippedPoint>>> patterns = {
        {"A",
         {{PointType::Zombie, {-3.5f, 0.0f, 10.0f}, 0.0f},
          {PointType::Horde, {-9.0f, 0.0f, 12.5f}, 0.0f},
          {PointType::Horde, {9.0f, 0.0f, 12.5f}, 0.0f},
          {PointType::Boss, {0.0f, 0.0f, 11.5f}, 0.0f},
          {PointType::Prop, {-5.5f, 0.0f, 10.0f}, 0.0f},
          {PointType::Zombie, {2.5f, 0.0f, 10.5f}, 3.0f},
          {PointType::Zombie, {4.0f, 0.0f, 15.0f}, 6.0f},
          {PointType::Zombie, {1.5f, 0.0f, 22.0f}, 12.0f},
          {PointType::Zombie, {-4.0f, 0.0f, 23.0f}, 15.0f},
          {PointType::Zombie, {3.0f, 0.0f, 28.5f}, 18.0f},
          {PointType::Zombie, {-1.0f, 0.0f, 30.0f}, 21.0f}}},
        {"B",
         {{PointType::Zombie, {0.0f, 0.0f, 10.0f}, 0.0f},
          {PointType::Horde, {-9.0f, 0.0f, 12.5f}, 0.0f},
          {PointType::Horde, {9.0f, 0.0f, 12.5f}, 0.0f},
          {PointType::Gift, {0.0f, 0.8f, 11.0f}, 0.0f},
          {PointType::Zombie, {-3.0f, 0.0f, 11.0f}, 3.0f},
          {PointType::Zombie, {3.5f, 0.0f, 16.5f}, 6.0f},
          {PointType::Zombie, {-1.5f, 0.0f, 18.0f}, 9.0f},
          {PointType::Zombie, {4.0f, 0.0f, 20.5f}, 12.0f},
          {PointType::Zombie, {1.0f, 0.0f, 25.5f}, 18.0f},
          {PointType::Zombie, {-4.5f, 0.0f, 31.5f}, 21.0f}}},
        {"C",
         {{PointType::Zombie, {-4.0f, 0.0f, 9.0f}, 0.0f},
          {PointType::Boss, {0.0f, 0.0f, 11.5f}, 0.0f},
          {PointType::Prop, {-1.0f, 0.0f, 9.0f}, 0.0f},
          {PointType::Prop, {1.2f, 0.0f, 10.0f}, 0.0f},
          {PointType::Zombie, {4.0f, 0.0f, 13.0f}, 3.0f},
          {PointType::Zombie, {-2.5f, 0.0f, 14.0f}, 6.0f},
          {PointType::Gift, {-4.5f, 0.8f, 15.0f}, 6.0f},
          {PointType::Zombie, {2.0f, 0.0f, 19.5f}, 9.0f},
          {PointType::Zombie, {-3.0f, 0.0f, 21.5f}, 12.0f},
          {PointType::Horde, {9.0f, 0.0f, 24.5f}, 12.0f},
          {PointType::Horde, {-9.0f, 0.0f, 24.5f}, 12.0f},
          {PointType::Zombie, {3.5f, 0.0f, 23.0f}, 15.0f},
          {PointType::Zombie, {0.0f, 0.0f, 28.5f}, 18.0f}}},
    };
    // Indexed by id - 1, so the order follows the street numbers 1 to 4.
    const char* palettes[] = {"suburb", "downtown", "industrial", "night"};
    engine::Resources resources;
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE("loc-" + std::to_string(id));
        // The ASSERT checks in this loop leave the whole test, so a street that cannot be read or
        // parsed also keeps the streets after it from being checked.
        const std::optional<std::string> text = resources.ReadText("maps/loc-" + std::to_string(id) + ".json");
        ASSERT_TRUE(text.has_value());
        std::string error;
        // Passing the id also checks that the number inside the file agrees with the one in its
        // name.
        const std::optional<game::StreetTemplate> street =
            game::StreetTemplate::Parse("loc-" + std::to_string(id) + ".json", *text, error, id);
        ASSERT_TRUE(street.has_value()) << error;
        EXPECT_EQ(street->Palette, palettes[id - 1]);
        EXPECT_FLOAT_EQ(street->TileLength, 24.0f);
        EXPECT_FLOAT_EQ(street->TileWidth, 14.0f);
        EXPECT_EQ(street->CarSpawnPoint, engine::Vector3(0.0f, 0.0f, 4.0f));
        EXPECT_EQ(street->GaragePoint, engine::Vector3(60.0f, 0.0f, 0.0f));
        ASSERT_EQ(street->Tiles.size(), 6u);
        const char* order = "ABCABC";
        // The tiles start at -24, 0, 24, 48, 72 and 96, and the letter at the same index names the
        // pattern of each.
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(street->Tiles[i].Position, engine::Vector3(0.0f, 0.0f, -24.0f + 24.0f * static_cast<float>(i)));
            EXPECT_EQ(street->Tiles[i].Pattern, std::string(1, order[i]));
        }
        for (const auto& [name, points] : patterns) {
            const game::StreetPattern* pattern = street->FindPattern(name);
            ASSERT_NE(pattern, nullptr) << name;
            // The listed points of a pattern all differ, so equal counts together with every
            // listed point being found mean that the street has no extra point either.
            ASSERT_EQ(pattern->Points.size(), points.size()) << name;
            for (const ShippedPoint& expected : points) {
                // Type, position and strip must agree on the same point. The strips are compared
                // without a tolerance, which works because the listed distances are whole numbers
                // that a float holds exactly.
                bool found = false;
                for (const game::StreetPoint& point : pattern->Points)
                    found = found || (point.Type == expected.type && point.Position == expected.position &&
                                      point.Strip == expected.strip);
                // Does not stop the test, so one run names every point that is lacking. The kind
                // is printed as its number in the enum.
                EXPECT_TRUE(found) << name << " lacks a point of kind " << static_cast<int>(expected.type);
            }
        }
        // Six chained nodes along the road and two side nodes joined to the first.
        ASSERT_EQ(street->WayPoints.size(), 8u);
        // The road nodes must come first in the file, at z = 12, 36, 60, 84, 108 and 132, one tile
        // length apart. The two side nodes count towards the size of 8, but their positions are
        // not compared.
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(street->WayPoints[k].Position,
                      engine::Vector3(0.0f, 0.0f, 12.0f + 24.0f * static_cast<float>(k)));
        // Compared as a list, so the order of the links in the file matters: the next road node
        // first, then the left and right side nodes. The links of the other nodes are not compared
        // here.
        EXPECT_EQ(street->WayPoints[0].Links, (std::vector<std::string>{"N1", "SideLeft", "SideRight"}));
    }
}

}  // namespace street_template_test
