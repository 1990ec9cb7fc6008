/*
 * Asks the sprite catalogue for pictures by key, checks the pixels it paints, and checks that the
 * keys the game uses have a picture. The keys come from sources kept apart from the catalogue: a
 * fixed list, the names of enumeration members, literals scanned from the source tree and, once a
 * game has booted, its balance data and live images. A lookup goes from a key to a shared Sprite,
 * through CatalogueSprite or InlineSprite, and then through ArtOf to the painted art that the
 * pixel helpers read. CatalogueSprite answers an unknown key with null while GameResources answers
 * with the placeholder, so what counts as missing depends on which one was asked.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/sprites/SpriteCatalogue.h"
#include "content/sprites/SpriteRecipes.h"
#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/core/EnumTools.h"
#include "game/core/TestContext.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/BalanceFixture.h"
#include "game/numbers/GameBalance.h"
#include "game/street/GameResources.h"
#include "game/ui/screens/BubbleTypes.h"

namespace sprite_catalogue_test {

// Written down apart from the catalogue's own list on purpose: a key the catalogue loses must fail here,
// which a golden taken from the catalogue would not.
/// Every key the interface asks the catalogue for by a fixed name.
const std::vector<std::string>& FixedKeys() {
    // Built once, on the first call, and shared by reference, so a caller that wants to add keys
    // has to copy the list first.
    static const std::vector<std::string> keys = {
        "IconSoft",
        "IconHard",
        "IconTokens",
        "IconSkull",
        "IconPotion",
        "Box",
        "box1",
        "box2",
        "box3",
        "box1-closed",
        "box1-opened",
        "box2-closed",
        "box2-opened",
        "box3-closed",
        "box3-opened",
        "crystals",
        "tokens",
        "IconTaskBox1",
        "IconTaskBox2",
        "IconTaskBox3",
        "cash_per_hour",
        "cash_per_four_hour",
        "cash_per_twenty_four_hour",
        "On",
        "Off",
        "star",
        "star_grey",
        "cards",
        "store",
        "lock",
        "castle",
        "1",
        "2",
        "3",
        "4",
        "Power",
        "CriticalChance",
        "PassivePower",
        "MaxOfflineTime",
        "SpawnVictimDelay",
        "SoldierLevel",
        "BigVictimCoefficient",
        "Rusty",
        "Duchess",
        "Tinker",
        "Moth",
        "Gunny",
        "Hopper",
        "Patch",
        "Anvil",
        "Vixen",
        "Grizzle",
        "level1",
        "level2",
        "level3",
    };
    return keys;
}

/// The keys built from enumeration members: challenge pictures, card frames, bubble icons.
std::vector<std::string> EnumKeys() {
    // The keys are the enumeration members' names as text, so adding or renaming a member changes
    // what is asked for, and the catalogue must then have a picture under the new name.
    std::vector<std::string> keys;
    for (game::ChallengeType type : game::EnumTools::GetValues<game::ChallengeType>(false))
        keys.push_back(game::EnumTools::Name(type));
    for (game::CardQuality quality : game::EnumTools::GetValues<game::CardQuality>(false))
        keys.push_back(game::EnumTools::Name(quality));
    for (game::BubbleTypes type : game::EnumTools::GetValues<game::BubbleTypes>(false)) {
        // A box bubble shows "Box" and a card bubble the card's emblem; the rest "Icon" + the kind.
        if (type == game::BubbleTypes::Box || type == game::BubbleTypes::Card) continue;
        keys.push_back("Icon" + game::EnumTools::Name(type));
    }
    return keys;
}

/// How many pixels of the art are at least half opaque.
std::size_t InkedPixels(const engine::SpriteArt& art) {
    std::size_t inked = 0;
    // Pixels are four bytes in the order red, green, blue, alpha, so alpha sits at 3, 7, 11 and so
    // on. 128 is the first byte value above half of 255.
    for (std::size_t i = 3; i < art.pixels.rgba.size(); i += 4)
        if (art.pixels.rgba[i] >= 128) ++inked;
    return inked;
}

TEST(SpriteCatalogue, EveryKeyTheGameAsksForIsPaintedWithVisibleInk) {
    std::vector<std::string> keys = FixedKeys();
    for (const std::string& key : EnumKeys())
        keys.push_back(key);
    for (const std::string& key : keys) {
        const std::shared_ptr<const engine::Sprite> sprite = content::CatalogueSprite(key);
        ASSERT_NE(sprite, nullptr) << key;
        EXPECT_EQ(sprite->name, key);
        const engine::SpriteArt* art = content::ArtOf(*sprite);
        ASSERT_NE(art, nullptr) << key;
        ASSERT_TRUE(art->pixels.Valid()) << key;
        EXPECT_EQ(sprite->width, art->pixels.width) << key;
        // Widened before multiplying so that the product is not worked out in int. The limit uses
        // whole division: a 128 by 128 picture has 16384 pixels and needs more than 1638 inked
        // ones.
        const std::size_t area =
            static_cast<std::size_t>(art->pixels.width) * static_cast<std::size_t>(art->pixels.height);
        // A picture, not a speck and not a full square of one colour.
        EXPECT_GT(InkedPixels(*art), area / 10) << key;
        EXPECT_TRUE(sprite->Readable()) << key;
    }
}

TEST(SpriteCatalogue, PicturesThatShareARecipeStillDifferByTheirKey) {
    const std::pair<const char*, const char*> pairs[] = {
        {"box1", "box2"},     {"box2-closed", "box2-opened"},
        {"On", "Off"},        {"star", "star_grey"},
        {"1", "2"},           {"Common", "Legendary"},
        {"Rusty", "Patch"},   {"cash_per_hour", "cash_per_four_hour"},
        {"level1", "level3"},
    };
    // The whole pixel buffers are compared, so both pictures must exist before their art is read.
    for (const auto& [a, b] : pairs) {
        const engine::SpriteArt* left = content::ArtOf(*content::CatalogueSprite(a));
        const engine::SpriteArt* right = content::ArtOf(*content::CatalogueSprite(b));
        ASSERT_TRUE(left != nullptr && right != nullptr) << a << " " << b;
        EXPECT_NE(left->pixels.rgba, right->pixels.rgba) << a << " and " << b << " look the same";
    }
}

TEST(SpriteCatalogue, TheAlphaForTapsIsTheArtTurnedBottomUp) {
    // The lock is opaque at its body, low in the picture, and clear in the top corners.
    const std::shared_ptr<const engine::Sprite> lock = content::CatalogueSprite("lock");
    const engine::SpriteArt* art = content::ArtOf(*lock);
    ASSERT_NE(art, nullptr);
    const int w = lock->width;
    const int h = lock->height;
    for (int y = 0; y < h; y += 7) {
        for (int x = 0; x < w; x += 7) {
            // AlphaAt counts rows from the bottom while the art stores the top row first, so y = 0
            // reads row h - 1. In a 64 by 64 picture the point (7, 0) is byte (63 * 64 + 7) * 4 +
            // 3 = 16159.
            const std::size_t row = static_cast<std::size_t>(h - 1 - y);
            EXPECT_EQ(lock->AlphaAt(x, y),
                      art->pixels.rgba[(row * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + 3])
                << x << "," << y;
        }
    }
    // With y counted from the bottom, h - 3 is close under the top edge and h / 4 is a quarter of
    // the way up. An unturned picture would swap high and low here.
    EXPECT_EQ(lock->AlphaAt(2, h - 3), 0);
    EXPECT_GT(lock->AlphaAt(w / 2, h / 4), 200);
}

TEST(SpriteCatalogue, InlineTextSpritesCoverEveryTagNameTheTextsUse) {
    const char* names[] = {"Soft", "Hard", "Ad", "Tokens", "Skull", "Puzzle", "Box1", "Box2", "Box3", "Star"};
    for (const char* name : names) {
        const std::shared_ptr<const engine::Sprite> sprite = content::InlineSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        const engine::SpriteArt* art = content::ArtOf(*sprite);
        ASSERT_NE(art, nullptr) << name;
        EXPECT_GT(InkedPixels(*art), 100u) << name;
    }
    // An unknown tag gives null, not the placeholder, and a difference in case alone makes a tag
    // unknown.
    EXPECT_EQ(content::InlineSprite("soft"), nullptr) << "tag names are exact";
    EXPECT_EQ(content::InlineSprite("Nothing"), nullptr);
}

TEST(SpriteCatalogue, RegisteringPutsTheSpritesBesideTheMeshesWithAPlaceholderForTheRest) {
    // RegisterSprites and GameResources::Instance take no context argument, so the test context
    // has to exist before they are called and outlive them.
    game_test::TestContext test;
    content::RegisterSprites();
    const game::GameResources* resources = game::GameResources::Instance();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->Sprites().size(), content::SpriteKeys().size());
    // Equal counts would still hold if one key were entered twice and another left out; the set
    // catches the repeat, because insert reports false for a key it already holds.
    std::set<std::string> seen;
    for (const game::TextureDataValues& entry : resources->Sprites())
        EXPECT_TRUE(seen.insert(entry.Key).second) << "twice: " << entry.Key;
    // Shared pointers compare by address, so this asks for the catalogue's own sprite and not
    // merely one that looks alike.
    EXPECT_EQ(game::GameResources::GetSprite("lock"), content::CatalogueSprite("lock"));
    // The same unknown key gets a different answer at each level: GetSprite gives the shared
    // placeholder, so the interface has something to draw, while BuildSpriteArt gives an empty
    // optional.
    const std::shared_ptr<const engine::Sprite> missing = game::GameResources::GetSprite("no such picture");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing, content::PlaceholderSprite());
    EXPECT_NE(content::ArtOf(*missing), nullptr) << "the placeholder draws too";
    EXPECT_EQ(content::BuildSpriteArt("no such picture"), std::nullopt);
}

TEST(SpriteCatalogue, FramesNineSliceAndIconsStretchWhole) {
    // Nine-slicing keeps the corners at their size and stretches the edges and the middle. A frame
    // needs that to fit boxes of many sizes; an icon would be distorted by it, so the second list
    // must not be sliced.
    for (const char* key : {"panel", "button", "Common", "Epic"})
        EXPECT_TRUE(content::ArtOf(*content::CatalogueSprite(key))->Sliced()) << key;
    for (const char* key : {"IconSoft", "lock", "1", "box3-opened"})
        EXPECT_FALSE(content::ArtOf(*content::CatalogueSprite(key))->Sliced()) << key;
}

/// The sprite keys the game's code names as literals in its picture lookups, e.g.
/// `GetSprite(region > 1 ? "box2-closed" : "crystals")`, with the file each came from. A literal that
/// starts a longer name (`"Icon" + kind`) is not a key; the enum-built keys are listed apart.
std::vector<std::pair<std::string, std::string>> LiteralKeysInCode() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> keys;
    // Group 1 is the text between two quotes, with no quote or backslash inside it. The lookahead
    // refuses a literal followed by a plus sign, with or without spaces between, because that is
    // only the start of a longer key.
    const std::regex literal("\"([^\"\\\\]*)\"(?!\\s*\\+)");
    for (const char* folder : {"src/game", "src/content", "src/apps"}) {
        const fs::path root = game_test::SourceRoot() / folder;
        std::error_code error;
        // The overloads that take an error code do not throw: a folder that cannot be opened ends
        // its loop at once and adds no keys. The caller's check on the number of keys found
        // notices when the source tree is absent. Plain ++ would throw on an error instead.
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
            if (it->path().extension() != ".cpp" && it->path().extension() != ".h") continue;
            std::ifstream in(it->path());
            std::string line;
            while (std::getline(in, line)) {
                // Sources are read line by line, so a key is picked up when it stands on the same
                // line as the call and to its right.
                const std::size_t call = line.find("GetSprite(");
                if (call == std::string::npos) continue;
                // Kept in a named string because the regex iterators point into it; a temporary
                // would be gone before the loop read the matches. A default-built iterator marks
                // the end.
                const std::string args = line.substr(call);
                for (std::sregex_iterator m(args.begin(), args.end(), literal), none; m != none; ++m)
                    keys.emplace_back((*m)[1].str(), it->path().filename().string());
            }
        }
    }
    return keys;
}

TEST(SpriteCatalogue, NoKeyTheCodeTheBalanceOrTheLiveInterfaceAsksForPaintsThePlaceholder) {
    // Each entry pairs a key with who asks for it, so a failure can say where the missing picture
    // is wanted.
    std::vector<std::pair<std::string, std::string>> asked = LiteralKeysInCode();
    // Without this an empty scan would look like success, since no literal would be left to check.
    ASSERT_GE(asked.size(), 5u) << "the sources were not found from " << game_test::SourceRoot();
    for (const std::string& key : FixedKeys())
        asked.emplace_back(key, "the interface's fixed pictures");
    for (const std::string& key : EnumKeys())
        asked.emplace_back(key, "a picture named after an enumeration member");

    game_test::HeadlessGame game;
    {
        // The sprites go in before Boot, so lookups made while the game starts can already find
        // them. The inner block closes this scope before Boot runs, and a new one is opened for
        // the checks afterwards.
        game::ContextScope scope(game.Context());
        content::RegisterSprites();
    }
    game.Boot();
    // The live images are read only after these frames, so pictures set while the first frames run
    // are covered too.
    game.Frames(30);
    game::ContextScope scope(game.Context());
    // Holding the shared pointer keeps the balance alive while its cards and cars are walked.
    const std::shared_ptr<const game::GameBalance> balance = game::GameBalance::Current();
    ASSERT_NE(balance, nullptr);
    for (const game::CardConfig& card : balance->Cards)
        asked.emplace_back(card.Name, "card " + std::to_string(card.Id));
    for (const game::CarParam& car : balance->CarParams) {
        for (game::GameParamType row : car.ShopContent)
            asked.emplace_back(game::EnumTools::Name(row), "items row of the " + game::EnumTools::Name(car.Type));
    }

    // Failures are gathered and compared with an empty list at the end, so one run names all the
    // missing pictures instead of stopping at the first.
    std::vector<std::string> missing;
    for (const auto& [key, where] : asked) {
        // GetSprite does not give null for an unknown key, so a miss is recognised by getting the
        // placeholder object itself.
        if (game::GameResources::GetSprite(key) == content::PlaceholderSprite())
            missing.push_back(where + ": \"" + key + "\"");
    }
    // What the running interface shows right now: every image the code gave a picture.
    std::vector<engine::Image*> images;
    for (engine::GameObject* root : game.Engine().GetScene().Roots())
        root->GetComponentsInChildren(images, true);
    // With no images found, the loop below would pass without having looked at anything.
    ASSERT_FALSE(images.empty());
    // An image with no picture set is not equal to the placeholder and is left out of the report;
    // only one that ended up with the placeholder is listed.
    for (const engine::Image* image : images) {
        if (image->GetSprite() == content::PlaceholderSprite())
            missing.push_back("image " + image->GameObject().Name() + " shows the placeholder");
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST(SpriteCatalogue, APictureIsPaintedOnceWhenFirstAskedForAndInlineTagsShareTheirIcon) {
    const std::size_t before = content::PaintedSpriteCount();
    const std::shared_ptr<const engine::Sprite> first = content::CatalogueSprite("Anvil");
    ASSERT_NE(first, nullptr);
    const std::size_t after = content::PaintedSpriteCount();
    // At most one rather than exactly one: "Anvil" is also in the fixed list, so an earlier test
    // in the same process may have painted it. From a count of 12, both 12 and 13 are right.
    EXPECT_LE(after - before, 1u) << "asking for one picture painted others";
    // The same pointer comes back, and the unchanged count below shows that it was kept and not
    // painted again.
    EXPECT_EQ(content::CatalogueSprite("Anvil"), first);
    EXPECT_EQ(content::PaintedSpriteCount(), after) << "asked again, painted again";
    EXPECT_EQ(content::CatalogueSprite("no such picture"), nullptr);
    // An unknown key must not raise the count either, so a failed lookup costs no painting.
    EXPECT_EQ(content::PaintedSpriteCount(), after);

    const std::shared_ptr<const engine::Sprite> soft = content::InlineSprite("Soft");
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->name, "Soft");
    // Two sprites with different names point at one piece of art. Comparing addresses proves the
    // sharing, where equal pixels could also come from painting the icon twice.
    EXPECT_EQ(content::ArtOf(*soft), content::ArtOf(*content::CatalogueSprite("IconSoft")));
    EXPECT_NE(content::ArtOf(*content::InlineSprite("Ad")), nullptr) << "a tag with a picture of its own";
}

/// The colour of one pixel of a picture, as bytes.
std::array<int, 4> PixelOf(const engine::SpriteArt& art, int x, int y) {
    // Here y counts from the top row, unlike AlphaAt. In a picture 64 wide the point (32, 3)
    // starts at byte (3 * 64 + 32) * 4 = 896. Nothing checks the range, so x and y must lie inside
    // the picture.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(art.pixels.width) + static_cast<std::size_t>(x)) * 4;
    // Widened to int so that failure messages print numbers, not characters.
    return {art.pixels.rgba[at], art.pixels.rgba[at + 1], art.pixels.rgba[at + 2], art.pixels.rgba[at + 3]};
}

TEST(SpriteCatalogue, ThePanelIsOpaqueInsideALighterBorderSoNothingBehindAWindowReadsThrough) {
    const engine::SpriteArt& panel = *content::ArtOf(*content::CatalogueSprite("panel"));
    const std::array<int, 4> middle = PixelOf(panel, 32, 32);
    EXPECT_EQ(middle, (std::array<int, 4>{0x1F, 0x26, 0x33, 255})) << "#1F2633, opaque";
    const std::array<int, 4> edge = PixelOf(panel, 32, 0);
    EXPECT_EQ(edge[3], 255);
    // The middle adds up to 31 + 38 + 51 = 120, so the border's three channels must add up to more
    // than 180.
    EXPECT_GT(edge[0] + edge[1] + edge[2], middle[0] + middle[1] + middle[2] + 60) << "the border is lighter";
    // Row 0 is border and row 3 must already be the plain fill, which limits how far the border
    // may reach inwards.
    EXPECT_EQ(PixelOf(panel, 32, 3), middle) << "the border is 2 pixels wide";
    // Only alpha matters here: the rounded corner leaves the outermost pixel fully clear, while
    // the middle of the same edge is opaque.
    EXPECT_EQ(PixelOf(panel, 0, 0)[3], 0) << "the corners are round";
}

TEST(SpriteCatalogue, TheBossVignetteIsAHollowFrameThatGrowsTowardsTheEdges) {
    const engine::SpriteArt& vignette = *content::ArtOf(*content::CatalogueSprite("vignette"));
    const int w = vignette.pixels.width;
    const int h = vignette.pixels.height;
    EXPECT_TRUE(vignette.Sliced());
    EXPECT_TRUE(vignette.hollow) << "the middle is never drawn";
    const int innerX = static_cast<int>(vignette.borderLeft);
    // Covers the rectangle inside the four borders at every seventh pixel. ASSERT stops at the
    // first tinted one, which avoids a message for each sample.
    for (int y = static_cast<int>(vignette.borderTop); y < h - static_cast<int>(vignette.borderBottom); y += 7)
        for (int x = innerX; x < w - static_cast<int>(vignette.borderRight); x += 7)
            ASSERT_EQ(PixelOf(vignette, x, y)[3], 0) << "the middle is clear at " << x << "," << y;
    // Samples the left border on the picture's middle row. With a border of 60 the points are x =
    // 50 and x = 30, and alpha must rise from the first to the second and reach 255 at x = 0. The
    // border must be wider than 20, or the halfway point would not be the outer one.
    const int nearInside = PixelOf(vignette, innerX - 10, h / 2)[3];
    const int halfway = PixelOf(vignette, innerX / 2, h / 2)[3];
    // As far from the left edge as the halfway point but near the top as well, so it must be
    // stronger than a point that is near one edge only.
    const int cornerHalfway = PixelOf(vignette, innerX / 2, innerX / 2)[3];
    EXPECT_GT(halfway, nearInside) << "stronger towards the screen's edge";
    EXPECT_GT(cornerHalfway, halfway) << "the corners are the reddest";
    EXPECT_EQ(PixelOf(vignette, 0, h / 2)[3], 255) << "full at the very edge";
    EXPECT_EQ(PixelOf(vignette, 0, 0)[0], 255) << "white, so the image's tint is its colour";
}

TEST(SpriteCatalogue, CardPortraitsStandOnTheColourOfTheirQuality) {
    game_test::HeadlessGame game;
    game.Boot();
    // GameBalance::Current takes no argument, so the booted game's context is made current before
    // it is asked.
    game::ContextScope scope(game.Context());
    const std::shared_ptr<const game::GameBalance> balance = game::GameBalance::Current();
    ASSERT_NE(balance, nullptr);
    ASSERT_FALSE(balance->Cards.empty());
    for (const game::CardConfig& card : balance->Cards) {
        // A portrait is stored under the card's name and a frame under the name of its quality.
        // The quality comes from the balance, so moving a card to another quality there also calls
        // for a portrait on the new colour.
        const engine::SpriteArt* portrait = content::ArtOf(*content::CatalogueSprite(card.Name));
        const engine::SpriteArt* frame =
            content::ArtOf(*content::CatalogueSprite(game::EnumTools::Name(card.CardQuality)));
        ASSERT_TRUE(portrait != nullptr && frame != nullptr) << card.Name;
        // The portrait's lower corner is bare background; the frame's rim is the quality's colour.
        const std::array<int, 4> background = PixelOf(*portrait, 2, 110);
        // The sample points are fixed and PixelOf does not check them, so a portrait must be at
        // least 3 by 111 pixels and a frame at least 65 by 121. Alpha is compared along with the
        // colour.
        const std::array<int, 4> rim = PixelOf(*frame, 64, 120);
        EXPECT_EQ(background, rim) << card.Name << " is a " << game::EnumTools::Name(card.CardQuality) << " card";
    }
}

}  // namespace sprite_catalogue_test
