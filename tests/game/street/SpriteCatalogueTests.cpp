/*
 * Checks the painted sprites the interface asks for by key. The keys come from a fixed list and
 * from enumeration names; CatalogueSprite looks each one up, and ArtOf leads from the sprite to
 * its RGBA pixels, where opacity, differences and slicing are checked. Two further lookups are
 * covered: inline text sprites give null for an unknown name, while the registered game resources
 * answer with a placeholder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/sprites/SpriteCatalogue.h"
#include "content/sprites/SpriteRecipes.h"
#include "game/frame/EnumTools.h"
#include "game/frame/TestContext.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/GameResources.h"
#include "game/ui/screens/BubbleTypes.h"

namespace sprite_catalogue_test {

/// Every key the interface asks the catalogue for by a fixed name.
const std::vector<std::string>& FixedKeys() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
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
    std::vector<std::string> keys;
    // Member names serve as keys unchanged, so a member that is added or renamed needs a picture
    // under its new name before the test passes again.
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
    // A pixel is four bytes, red, green, blue and alpha, so the alpha values sit at 3, 7, 11 and
    // so on. Of a full 255, 128 is the first value above half.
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
        // The fatal checks stand before sprite and art are dereferenced; the price is that the
        // first missing picture ends the walk over the keys.
        ASSERT_NE(sprite, nullptr) << key;
        EXPECT_EQ(sprite->name, key);
        const engine::SpriteArt* art = content::ArtOf(*sprite);
        ASSERT_NE(art, nullptr) << key;
        ASSERT_TRUE(art->pixels.Valid()) << key;
        EXPECT_EQ(sprite->width, art->pixels.width) << key;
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
    for (const auto& [a, b] : pairs) {
        const engine::SpriteArt* left = content::ArtOf(*content::CatalogueSprite(a));
        const engine::SpriteArt* right = content::ArtOf(*content::CatalogueSprite(b));
        ASSERT_TRUE(left != nullptr && right != nullptr) << a << " " << b;
        // Whole pixel buffers are compared, so a single differing byte is enough.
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
            // AlphaAt counts y from the bottom, while the art stores its rows from the top. With a
            // height of 64, y 0 reads row 63 and y 63 reads row 0. Row times width plus x finds
            // the pixel; times 4 plus 3 finds its alpha byte.
            const std::size_t row = static_cast<std::size_t>(h - 1 - y);
            EXPECT_EQ(lock->AlphaAt(x, y),
                      art->pixels.rgba[(row * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + 3])
                << x << "," << y;
        }
    }
    // Two fixed points tie the direction to the picture itself and not just to the formula above:
    // h - 3 is near the top edge, and h / 4 is a quarter of the way up from the bottom.
    EXPECT_EQ(lock->AlphaAt(2, h - 3), 0);
    EXPECT_GT(lock->AlphaAt(w / 2, h / 4), 200);
}

TEST(SpriteCatalogue, InlineTextSpritesCoverEveryTagNameTheTextsUse) {
    // Inline names are not catalogue keys: a text writes Soft where the catalogue has IconSoft.
    const char* names[] = {"Soft", "Hard", "Ad", "Tokens", "Skull", "Puzzle", "Box1", "Box2", "Box3", "Star"};
    for (const char* name : names) {
        const std::shared_ptr<const engine::Sprite> sprite = content::InlineSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        const engine::SpriteArt* art = content::ArtOf(*sprite);
        ASSERT_NE(art, nullptr) << name;
        EXPECT_GT(InkedPixels(*art), 100u) << name;
    }
    EXPECT_EQ(content::InlineSprite("soft"), nullptr) << "tag names are exact";
    EXPECT_EQ(content::InlineSprite("Nothing"), nullptr);
}

TEST(SpriteCatalogue, RegisteringPutsTheSpritesBesideTheMeshesWithAPlaceholderForTheRest) {
    game_test::TestContext test;
    content::RegisterSprites();
    const game::GameResources* resources = game::GameResources::Instance();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->Sprites().size(), content::SpriteKeys().size());
    std::set<std::string> seen;
    // insert reports false for a key seen before. Together with the equal counts above, this
    // catches a key registered twice in place of another.
    for (const game::TextureDataValues& entry : resources->Sprites())
        EXPECT_TRUE(seen.insert(entry.Key).second) << "twice: " << entry.Key;
    // Shared pointers compare by address, so both lookups must hand out the same sprite object,
    // not an equal one painted again.
    EXPECT_EQ(game::GameResources::GetSprite("lock"), content::CatalogueSprite("lock"));
    // An unknown key gives the placeholder here, so a caller still has something to draw, whereas
    // BuildSpriteArt reports the lack of a recipe as nullopt.
    const std::shared_ptr<const engine::Sprite> missing = game::GameResources::GetSprite("no such picture");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing, content::PlaceholderSprite());
    EXPECT_NE(content::ArtOf(*missing), nullptr) << "the placeholder draws too";
    EXPECT_EQ(content::BuildSpriteArt("no such picture"), std::nullopt);
}

TEST(SpriteCatalogue, FramesNineSliceAndIconsStretchWhole) {
    // Common and Epic are card frames, so they are sliced like the panel and the button; the keys
    // in the next loop are pictures that scale as a whole.
    for (const char* key : {"panel", "button", "Common", "Epic"})
        EXPECT_TRUE(content::ArtOf(*content::CatalogueSprite(key))->Sliced()) << key;
    for (const char* key : {"IconSoft", "lock", "1", "box3-opened"})
        EXPECT_FALSE(content::ArtOf(*content::CatalogueSprite(key))->Sliced()) << key;
}

}  // namespace sprite_catalogue_test
