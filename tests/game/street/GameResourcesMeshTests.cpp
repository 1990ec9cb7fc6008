/*
 * Looks meshes up in the resource catalogue by text key and by enum value, and checks what comes
 * back for a missing key, a missing placeholder and a missing catalogue. A catalogue is put
 * together from a provider, which creates it, and fillers, which add to it. The last test installs
 * the two in either order and checks that both contributions survive. Meshes are told apart by
 * their names alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "game/core/TestContext.h"
#include "game/street/GameResources.h"
#include "game/street/GameResourcesTools.h"

namespace resources_mesh_test {
// The member names double as catalogue keys, while None deliberately has no mesh.
enum class Shapes { None, Crate, Gift };
}  // namespace resources_mesh_test

// Gives the enum its names, which the enum overload of GetMesh needs. It stands outside the test
// namespace because it specialises a template of game, and it has to come before the first use.
// The array size must follow the number of members.
template <>
struct game::EnumInfo<resources_mesh_test::Shapes> {
    static constexpr std::array<EnumMember<resources_mesh_test::Shapes>, 3> MEMBERS{{
        {resources_mesh_test::Shapes::None, "None"},
        {resources_mesh_test::Shapes::Crate, "Crate"},
        {resources_mesh_test::Shapes::Gift, "Gift"},
    }};
};

namespace resources_mesh_test {

// Each mesh is the same white box, so only the name shows which entry a lookup found.
std::shared_ptr<const engine::Mesh> Shape(const std::string& name) {
    engine::MeshBuilder builder(name);
    builder.Box({0, 0, 0}, {1, 1, 1}, builder.AddColor(engine::Color::White()));
    return builder.Build();
}

// Adds three entries under two keys. The repeated "Crate" is there to show that the first entry
// wins and that the second does not replace it.
void AddShapes(game::GameResources& resources) {
    resources.AddMesh("Crate", Shape("wooden crate"));
    resources.AddMesh("Gift", Shape("gift box"));
    resources.AddMesh("Crate", Shape("second crate"));
    resources.SetMeshPlaceholder(Shape("placeholder"));
}

// No provider is set here, so this also shows that a filler alone is enough to get a catalogue.
TEST(GameResources, MeshesByExactKeyWithThePlaceholderForTheRest) {
    game_test::TestContext test;
    game::GameResources::AddFiller(AddShapes);
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Crate", "wooden crate"},                            // the first entry of a repeated key
        {"Gift", "gift box"},      {"crate", "placeholder"},  // keys are case-sensitive
        {"Gift ", "placeholder"},  {"", "placeholder"},      {"BuggyGun9", "placeholder"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const engine::Mesh> mesh = game::GameResources::GetMesh(c.key);
        ASSERT_NE(mesh, nullptr) << c.key;
        EXPECT_EQ(mesh->Name, c.expected) << c.key;
    }
    // The enum value is turned into its name first: Gift becomes "Gift" and finds the gift box.
    // None gets no special treatment; "None" is simply a key without an entry, so the placeholder
    // answers.
    EXPECT_EQ(game::GameResources::GetMesh(Shapes::Gift)->Name, "gift box");
    EXPECT_EQ(game::GameResources::GetMesh(Shapes::None)->Name, "placeholder");
    EXPECT_EQ(game::GameResourcesTools::GetMesh("Crate")->Name, "wooden crate");
    EXPECT_EQ(game::GameResourcesTools::GetMesh(Shapes::Crate)->Name, "wooden crate");
}

TEST(GameResources, WithoutACatalogueThereIsNoMeshAtAll) {
    game_test::TestContext test;
    // With neither provider nor filler the lookup returns null, and that answer is not final: the
    // provider set next is used by the following lookup.
    EXPECT_EQ(game::GameResources::GetMesh("Crate"), nullptr);
    // A catalogue without a placeholder answers a missing key with nothing, too.
    game::GameResources::SetProvider([] {
        auto resources = std::make_shared<game::GameResources>();
        resources->AddMesh("Crate", Shape("wooden crate"));
        return std::shared_ptr<const game::GameResources>(resources);
    });
    EXPECT_EQ(game::GameResources::GetMesh("Crate")->Name, "wooden crate");
    EXPECT_EQ(game::GameResources::GetMesh("Gift"), nullptr);
}

// Sprites and meshes come from different parts of the content; neither may wipe out the other.
TEST(GameResources, FillersAddToTheProvidedCatalogueWhicheverIsInstalledFirst) {
    struct Case {
        const char* name;
        bool providerFirst;
        bool loadInBetween;  // the catalogue was already used before the second part arrived
    };
    const Case cases[] = {
        {"provider, then filler", true, false},
        {"filler, then provider", false, false},
        {"provider used, then filler", true, true},
        {"filler used, then provider", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game_test::TestContext test;
        int provided = 0;
        // Counts its own calls, which is how the end of the test sees whether the catalogue was
        // built again.
        auto provider = [&provided] {
            ++provided;
            auto resources = std::make_shared<game::GameResources>();
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "banknote";
            resources->AddSprite("IconSoft", sprite);
            return std::shared_ptr<const game::GameResources>(resources);
        };
        // One part is installed here and the other one after the optional load, so the two
        // branches below mirror these.
        if (c.providerFirst) {
            game::GameResources::SetProvider(provider);
        } else {
            game::GameResources::AddFiller(AddShapes);
        }
        if (c.loadInBetween) {
            // Forces a build from the first part alone. Installing the second part must then make
            // the catalogue build again, or the lookups below would miss either the banknote or
            // the gift box.
            ASSERT_NE(game::GameResources::Instance(), nullptr);
        }
        if (c.providerFirst) {
            game::GameResources::AddFiller(AddShapes);
        } else {
            game::GameResources::SetProvider(provider);
        }
        ASSERT_NE(game::GameResources::GetSprite("IconSoft"), nullptr);
        EXPECT_EQ(game::GameResources::GetSprite("IconSoft")->name, "banknote");
        EXPECT_EQ(game::GameResources::GetMesh("Gift")->Name, "gift box");
        EXPECT_EQ(game::GameResources::Instance()->Meshes().size(), 3u);  // the filler ran once per build
        // Taken as a starting value, because the number of builds so far depends on whether the
        // catalogue was loaded in between.
        const int before = provided;
        game::GameResources::GetMesh("Crate");
        EXPECT_EQ(provided, before);  // kept once built
    }
}

}  // namespace resources_mesh_test
