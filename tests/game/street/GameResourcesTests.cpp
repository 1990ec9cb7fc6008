/*
 * Checks sprite lookup in the resource catalogue, the retry while a provider has nothing to give,
 * and the helpers that grey an image and forward lookups. Tests that need a catalogue install a
 * provider first, and it is asked when a lookup needs the catalogue. Sprites are recognised by
 * name, so each entry carries a name different from its key.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/core/TestContext.h"
#include "game/street/GameResources.h"
#include "game/street/GameResourcesTools.h"

namespace street_test {
// Used to look sprites up by enum value; None has no picture in the catalogue.
enum class Pictures { None, IconSoft, IconHard };
}  // namespace street_test

// Supplies the text for each value, which then serves as the key. It must come before the first
// lookup by enum, and a new member needs its own row and a larger array size.
template <>
struct game::EnumInfo<street_test::Pictures> {
    static constexpr std::array<EnumMember<street_test::Pictures>, 3> MEMBERS{{
        {street_test::Pictures::None, "None"},
        {street_test::Pictures::IconSoft, "IconSoft"},
        {street_test::Pictures::IconHard, "IconHard"},
    }};
};

namespace street_test {
namespace {

// A sprite with nothing but a name, enough to tell the entries apart.
std::shared_ptr<const engine::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// Builds a new catalogue on each call, with "IconSoft" added twice so that a lookup can show which
// of the two it prefers.
std::shared_ptr<const game::GameResources> Catalogue() {
    auto resources = std::make_shared<game::GameResources>();
    resources->AddSprite("IconSoft", Picture("banknote"));
    resources->AddSprite("IconHard", Picture("crystal"));
    resources->AddSprite("IconSoft", Picture("second banknote"));
    resources->SetPlaceholder(Picture("placeholder"));
    return resources;
}

// Any key that does not match to the letter gets the placeholder instead of null: a different
// case, a trailing space and an empty key all count as unknown.
TEST(GameResources, SpritesByExactKeyWithThePlaceholderForTheRest) {
    game_test::TestContext test;
    game::GameResources::SetProvider(Catalogue);
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"IconSoft", "banknote"},                                   // the first entry of a repeated key
        {"IconHard", "crystal"},      {"iconsoft", "placeholder"},  // keys are case-sensitive
        {"IconSoft ", "placeholder"}, {"", "placeholder"},         {"box9-closed", "placeholder"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const engine::Sprite> sprite = game::GameResources::GetSprite(c.key);
        ASSERT_NE(sprite, nullptr) << c.key;
        EXPECT_EQ(sprite->name, c.expected) << c.key;
    }
    // IconHard is looked up as "IconHard". None becomes "None", which has no entry, so it ends at
    // the placeholder like any unknown key.
    EXPECT_EQ(game::GameResources::GetSprite(Pictures::IconHard)->name, "crystal");
    EXPECT_EQ(game::GameResources::GetSprite(Pictures::None)->name, "placeholder");
}

// A null answer from the provider must not be remembered, or a catalogue that becomes available
// later would never be picked up.
TEST(GameResources, TheCatalogueIsAskedForAgainWhileItIsMissing) {
    game_test::TestContext test;
    EXPECT_EQ(game::GameResources::Instance(), nullptr);
    EXPECT_EQ(game::GameResources::GetSprite("IconSoft"), nullptr);
    int asked = 0;
    // Returns null on calls one and two and a catalogue on call three. The three Instance calls
    // below use these up, and the sprite lookup after them must not ask a fourth time.
    game::GameResources::SetProvider(
        [&asked]() -> std::shared_ptr<const game::GameResources> { return ++asked < 3 ? nullptr : Catalogue(); });
    EXPECT_EQ(game::GameResources::Instance(), nullptr);
    EXPECT_EQ(game::GameResources::Instance(), nullptr);
    ASSERT_NE(game::GameResources::Instance(), nullptr);
    EXPECT_EQ(game::GameResources::GetSprite("IconHard")->name, "crystal");
    EXPECT_EQ(asked, 3);  // kept once loaded
}

// Needs no catalogue or test context, since these helpers only work on the image they are given.
TEST(GameResourcesTools, GreyStateFollowsTheFlagAndNullIsHarmless) {
    engine::Scene scene;
    engine::Image& image = scene.CreateGameObject("Icon", nullptr, true).AddComponent<engine::Image>();
    struct Case {
        bool start;
        int operation;  // 0 grey, 1 restore, 2 state on, 3 state off
        bool expected;
    };
    // The first four rows start from the opposite state, so an operation that does nothing would
    // fail. The last greys an image that is grey already and must leave it so.
    const Case cases[] = {{false, 0, true}, {true, 1, false}, {false, 2, true}, {true, 3, false}, {true, 0, true}};
    for (const Case& c : cases) {
        image.SetGrayscale(c.start);
        // Reset for each case, so a helper that fails to hand the image back is noticed.
        engine::Image* returned = nullptr;
        switch (c.operation) {
            case 0:
                returned = game::GameResourcesTools::SetGrayscaleMaterial(&image);
                break;
            case 1:
                returned = game::GameResourcesTools::RestoreDefaultMaterial(&image);
                break;
            case 2:
                returned = game::GameResourcesTools::SetGrayscaleState(&image, true);
                break;
            default:
                returned = game::GameResourcesTools::SetGrayscaleState(&image, false);
                break;
        }
        EXPECT_EQ(returned, &image);
        EXPECT_EQ(image.Grayscale(), c.expected) << c.operation;
    }
    EXPECT_EQ(game::GameResourcesTools::SetGrayscaleMaterial(nullptr), nullptr);
}

TEST(GameResourcesTools, ForwardsToTheCatalogue) {
    game_test::TestContext test;
    game::GameResources::SetProvider(Catalogue);
    EXPECT_EQ(game::GameResourcesTools::GetSprite("IconHard")->name, "crystal");
    EXPECT_EQ(game::GameResourcesTools::GetSprite(Pictures::IconSoft)->name, "banknote");
    EXPECT_EQ(game::GameResourcesTools::GetSprite("Nope")->name, "placeholder");
}

}  // namespace
}  // namespace street_test
