/*
 * Checks the mesh catalogue against what the game needs from it: that the expected keys exist,
 * that the meshes are well formed, and that car parts visibly change with their upgrade step.
 * Expected keys and sizes are written out here and compared with what BuildMesh returns for a key.
 * The last test goes through RegisterMeshes and GameResources, the way a game session reaches the
 * same meshes. A new part family or a changed step count has to be entered in the tables here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/meshes/CarMeshRecipes.h"
#include "content/meshes/MeshCatalogue.h"
#include "content/meshes/StreetMeshRecipes.h"
#include "game/core/TestContext.h"
#include "game/street/GameResources.h"

namespace mesh_catalogue_test {

using engine::Mesh;

// The keys below are what the game asks the catalogue for, written down apart from the catalogue's own list on
// purpose: a key the catalogue loses must fail here, which a golden taken from the catalogue would not.

/// The part keys the car asks for: each family's name followed by every step it can reach.
std::vector<std::string> ExpectedPartKeys() {
    struct Family {
        const char* prefix;
        int steps;
    };
    // The step counts follow the car: four buggy families of 5, five pick-up families of 4 and six
    // truck families of 3, so 20 + 20 + 18 = 58 keys.
    const Family families[] = {
        {"BuggyBump", 5},        {"BuggySpike", 5}, {"BuggyGun", 5},   {"BuggyTube", 5},    {"PickUpBump", 4},
        {"PickUpSpike", 4},      {"PickUpGun", 4},  {"PickUpTube", 4}, {"PickUpEngine", 4}, {"TruckGunForward", 3},
        {"TruckGunBackward", 3}, {"TruckSpike", 3}, {"TruckBump", 3},  {"TruckEngine", 3},  {"TruckPlane", 3},
    };
    std::vector<std::string> keys;
    for (const Family& family : families) {
        for (int step = 1; step <= family.steps; ++step)
            keys.push_back(family.prefix + std::to_string(step));
    }
    return keys;
}

// The bodies, zombies, bosses and road pieces, the three crates a prop can be, and the street decor.
const std::vector<std::string>& OtherExpectedKeys() {
    // Static, because the caller takes begin() and end() from two separate calls. Both must point
    // into the same vector, which returning a fresh copy would break.
    static const std::vector<std::string> keys = {
        "CarBody_Buggy", "CarBody_PickUp", "CarBody_Truck", "Wheel",      "Zombie_First", "Zombie_Second",
        "Zombie_Third",  "Zombie_Fourth",  "Boss_Toxic",    "Boss_Mummy", "Boss_Farm",    "Boss_Chain",
        "Bullet",        "HordeBand",      "Shadow",        "Road",       "Sidewalk",     "Facade",
        "Crate",         "Gift",           "Box1",          "Box2",       "Box3",         "GroundPatch",
        "House",         "Tree",           "PicketFence",   "Hedge",      "Mailbox",      "Tower",
        "NeonSign",      "LampPost",       "Shed",          "OilBarrel",  "ChainFence",   "Stall",
        "LanternString",
    };
    return keys;
}

bool Finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(MeshCatalogue, EveryKeyTheGameAsksForBuildsAWholeColouredMesh) {
    const std::vector<std::string>& keys = content::MeshKeys();
    const std::set<std::string> unique(keys.begin(), keys.end());
    EXPECT_EQ(unique.size(), keys.size()) << "a key is listed twice";
    std::vector<std::string> expected = ExpectedPartKeys();
    EXPECT_EQ(expected.size(), 58u);
    expected.insert(expected.end(), OtherExpectedKeys().begin(), OtherExpectedKeys().end());
    // Works one way only: an expected key must be in the catalogue, but the catalogue may hold
    // further keys, and those are built and checked below as well.
    for (const std::string& key : expected)
        EXPECT_EQ(unique.count(key), 1u) << key << " is missing from the catalogue";

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        std::shared_ptr<const Mesh> mesh = content::BuildMesh(key);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Name, key);
        ASSERT_FALSE(mesh->Empty());
        // Triangles share no vertices: each owns three positions in a row and has one flat normal
        // of its own. The zombie test below relies on this when it divides a vertex index by 3.
        ASSERT_EQ(mesh->Positions.size(), mesh->TriangleCount() * 3);
        ASSERT_EQ(mesh->Normals.size(), mesh->TriangleCount());
        EXPECT_FALSE(mesh->Bounds.IsEmpty());
        // Every slot a face uses has an authored colour, so nothing shows the missing-colour magenta.
        EXPECT_LE(mesh->SlotCount(), mesh->Palette.size());
        for (std::size_t i = 0; i < mesh->TriangleCount(); ++i) {
            // A triangle without area has no direction, so its normal comes out as not a number or
            // without unit length. Asserting stops at the first bad triangle instead of reporting
            // thousands.
            ASSERT_TRUE(Finite(mesh->Normals[i])) << "triangle " << i;
            ASSERT_NEAR(mesh->Normals[i].Magnitude(), 1.0f, 1e-3f) << "triangle " << i << " is degenerate";
        }
    }
    for (const char* unknown : {"BuggyGun0", "BuggyGun6", "TruckPlane4", "Zombie_Seventh", "Boss_None", ""})
        EXPECT_EQ(content::BuildMesh(unknown), nullptr) << unknown;
    std::shared_ptr<const Mesh> placeholder = content::BuildPlaceholderMesh();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->Empty());
}

TEST(MeshCatalogue, PartKeysAreAFamilyPrefixAndAStepItCanReach) {
    struct Case {
        const char* key;
        bool valid;
        const char* prefix;
        int step;
    };
    // The refused rows leave prefix and step as fillers that are not compared. The two truck gun
    // families share the start "TruckGun", so a match has to cover the whole prefix up to the
    // single digit.
    const Case cases[] = {
        {"BuggyGun1", true, "BuggyGun", 1},
        {"BuggyGun5", true, "BuggyGun", 5},
        {"PickUpEngine4", true, "PickUpEngine", 4},
        {"TruckGunBackward3", true, "TruckGunBackward", 3},
        {"TruckGunForward1", true, "TruckGunForward", 1},
        {"BuggyGun6", false, "", 0},     // past the buggy's last step
        {"PickUpGun5", false, "", 0},    // the pick-up stops at 4
        {"TruckBump4", false, "", 0},    // the truck at 3
        {"BuggyGun0", false, "", 0},     // steps start at 1
        {"BuggyGun", false, "", 0},      // no step
        {"BuggyGun12", false, "", 0},    // two digits
        {"BuggyGun1x", false, "", 0},    // trailing text
        {"buggygun1", false, "", 0},     // case-sensitive
        {"BuggyEngine1", false, "", 0},  // the buggy has no engine part
        {"TruckGun1", false, "", 0},     // the truck's guns are forward and backward
    };
    for (const Case& c : cases) {
        content::CarPartFamily family{};
        int step = 0;
        ASSERT_EQ(content::ParseCarPartKey(c.key, family, step), c.valid) << c.key;
        // For a refused key only the return value counts; what family and step then hold is left
        // open.
        if (!c.valid) continue;
        EXPECT_STREQ(family.prefix, c.prefix) << c.key;
        EXPECT_EQ(step, c.step) << c.key;
    }
}

// An upgrade has to show: every family's mesh grows along the dimension its look says.
TEST(MeshCatalogue, EveryPartGrowsVisiblyWithItsStep) {
    using Measure = std::function<float(const Mesh&)>;
    const Measure width = [](const Mesh& m) { return m.Bounds.Size().x; };
    const Measure height = [](const Mesh& m) { return m.Bounds.Size().y; };
    const Measure length = [](const Mesh& m) { return m.Bounds.Size().z; };
    const Measure pieces = [](const Mesh& m) { return static_cast<float>(m.TriangleCount()); };
    struct Case {
        const char* prefix;
        int steps;
        Measure measure;
        const char* what;
    };
    // A family stands here once for each way it grows, so "BuggyBump" must both widen and gain
    // triangles at every step.
    const std::vector<Case> cases = {
        {"BuggyBump", 5, width, "the bar widens"},         {"BuggyBump", 5, pieces, "one more rivet"},
        {"BuggySpike", 5, pieces, "one more spike"},       {"BuggySpike", 5, width, "longer spikes"},
        {"BuggyGun", 5, length, "a longer barrel"},        {"BuggyTube", 5, pieces, "more pipes"},
        {"BuggyTube", 5, height, "pipes stack up"},        {"PickUpBump", 4, width, "the bar widens"},
        {"PickUpSpike", 4, pieces, "one more spike"},      {"PickUpGun", 4, length, "a longer barrel"},
        {"PickUpTube", 4, pieces, "more pipes"},           {"PickUpEngine", 4, pieces, "one more vent"},
        {"PickUpEngine", 4, height, "a taller scoop"},     {"TruckGunForward", 3, pieces, "one more barrel"},
        {"TruckGunForward", 3, length, "a longer barrel"}, {"TruckGunBackward", 3, length, "a longer barrel"},
        {"TruckSpike", 3, pieces, "one more spike"},       {"TruckBump", 3, width, "a wider plough"},
        {"TruckEngine", 3, pieces, "one more stack"},      {"TruckEngine", 3, height, "taller stacks"},
        {"TruckPlane", 3, width, "a wider span"},
    };
    for (const Case& c : cases) {
        // Below any size or triangle count, so the first step passes whenever it measures anything
        // at all. From then on a step that merely equals the one before fails.
        float previous = -1.0f;
        for (int step = 1; step <= c.steps; ++step) {
            const std::string key = c.prefix + std::to_string(step);
            std::shared_ptr<const Mesh> mesh = content::BuildMesh(key);
            ASSERT_NE(mesh, nullptr) << key;
            const float value = c.measure(*mesh);
            EXPECT_GT(value, previous) << key << ": " << c.what;
            previous = value;
        }
    }
}

TEST(MeshCatalogue, PartSizesAndColoursFollowTheirSteps) {
    struct Case {
        const char* key;
        std::function<float(const Mesh&)> measure;
        float expected;
        const char* what;
    };
    const auto width = [](const Mesh& m) { return m.Bounds.Size().x; };
    const auto firstColourGreen = [](const Mesh& m) { return m.Palette.at(0).g; };
    // The gold belongs to a family's last step, not to a step number: the buggy bar reaches it at
    // 5 and the pick-up bar already at 4. The green values are 0x90 = 144 and 0xAF = 175 out of
    // 255, and one unit is about 0.004, so the tolerance of 0.0001 catches even that.
    const std::vector<Case> cases = {
        {"BuggyBump1", width, 1.7f, "bar 1.6 + 0.1 per step"},
        {"BuggyBump5", width, 2.1f, "bar 1.6 + 0.1 per step"},
        {"TruckPlane1", width, 1.5f, "span 1.0 + 0.5 per step"},
        {"TruckPlane3", width, 2.5f, "span 1.0 + 0.5 per step"},
        {"BuggyBump1", firstColourGreen, 0x90 / 255.0f, "plain steel at the first step"},
        {"BuggyBump5", firstColourGreen, 0xAF / 255.0f, "gold at the last"},
        {"PickUpBump4", firstColourGreen, 0xAF / 255.0f, "gold at the pick-up's last"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const Mesh> mesh = content::BuildMesh(c.key);
        ASSERT_NE(mesh, nullptr) << c.key;
        EXPECT_NEAR(c.measure(*mesh), c.expected, 1e-4f) << c.key << ": " << c.what;
    }
}

// The zombie templates tint slots 0-2 per kind (skin, shirt, accent); the accent is the hard hat on the
// third kind and the trousers on the others.
TEST(MeshCatalogue, ZombieSlotsMatchWhatTheTemplatesTint) {
    struct Case {
        const char* key;
        bool accentOnTop;
    };
    const Case cases[] = {
        {"Zombie_First", false}, {"Zombie_Second", false}, {"Zombie_Third", true}, {"Zombie_Fourth", false}};
    for (const Case& c : cases) {
        std::shared_ptr<const Mesh> mesh = content::BuildMesh(c.key);
        ASSERT_NE(mesh, nullptr) << c.key;
        // Both searches start at vertex 0 and move only on a strictly higher or lower one, so
        // among equal heights the first vertex wins.
        std::size_t highest = 0;
        std::size_t lowest = 0;
        for (std::size_t i = 0; i < mesh->Positions.size(); ++i) {
            if (mesh->Positions[i].y > mesh->Positions[highest].y) highest = i;
            if (mesh->Positions[i].y < mesh->Positions[lowest].y) lowest = i;
        }
        // Slots are held per triangle, so the vertex index is divided by 3: vertex 7 belongs to
        // triangle 2.
        const std::uint8_t top = mesh->Slots[highest / 3];
        const std::uint8_t bottom = mesh->Slots[lowest / 3];
        // The two checks go together: slot 2 must be at the top and not at the bottom for the
        // third kind, and the other way round for the rest. Swapping slots in a recipe would tint
        // the wrong piece.
        EXPECT_EQ(top == 2, c.accentOnTop) << c.key;
        EXPECT_EQ(bottom == 2, !c.accentOnTop) << c.key;
        EXPECT_NEAR(mesh->Bounds.Size().y, 1.6f, 0.1f) << c.key << " stands about 1.6 tall";
    }
}

TEST(MeshCatalogue, RegisteringFillsTheResourcesOnceForEverySession) {
    // Lives outside the loop and keeps the first session's mesh alive. A mesh built anew in the
    // second session therefore cannot land at the same address and pass the comparison by chance.
    std::shared_ptr<const Mesh> first;
    for (int session = 0; session < 2; ++session) {
        game_test::TestContext test;
        content::RegisterMeshes();
        const game::GameResources* resources = game::GameResources::Instance();
        ASSERT_NE(resources, nullptr);
        EXPECT_EQ(resources->Meshes().size(), content::MeshKeys().size());
        std::shared_ptr<const Mesh> gun = game::GameResources::GetMesh("BuggyGun3");
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->Name, "BuggyGun3");
        if (session == 0) first = gun;
        EXPECT_EQ(gun, first);  // built once and shared
        // The resources answer an unknown key with the placeholder, where BuildMesh returns null,
        // so code that asks here gets a mesh to draw even for a wrong key.
        std::shared_ptr<const Mesh> missing = game::GameResources::GetMesh("BuggyGun6");
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->Name, content::PLACEHOLDER_MESH_KEY);
    }
}

}  // namespace mesh_catalogue_test
