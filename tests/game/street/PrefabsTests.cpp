/*
 * Exercises the prefab catalogue from registration to lookup and copying. Templates are registered
 * under a component type with a callback that sets them up, are built by Init or by the first
 * lookup that needs them, and are then found by exact type, optionally narrowed by a predicate.
 * Most tests register first, initialise, and then compare pointers or kind values. The rest cover
 * the ends of that path: no catalogue yet, no engine, a late registration and a destroyed
 * template.
 */
#include <gtest/gtest.h>

#include "game/street/StreetFixture.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScreenTemplates.h"

namespace street_test {
namespace {

using game::Prefabs;

// gtest makes a new fixture object for each test, and LookupsRetryWhileTheCatalogueIsMissing
// counts on starting with no template left over from another test.
struct PrefabsTest : ::testing::Test, StreetFixture {};

// Keeps order and duplicates, so comparing the result checks the sequence and the number of views
// as well as their kinds. Each pointer is dereferenced and must not be null.
std::vector<int> Kinds(const std::vector<WalkerView*>& views) {
    std::vector<int> kinds;
    for (const WalkerView* view : views)
        kinds.push_back(view->kind);
    return kinds;
}

TEST_F(PrefabsTest, LookupIsByExactTypeInCatalogueOrder) {
    RegisterTemplates({1, 2, 3});
    Prefabs::Register<RunnerView>([](RunnerView& view, engine::GameObject&) { view.kind = 7; });
    ASSERT_TRUE(Prefabs::Init());

    // The runner's 7 must stay out of the walkers' list, and the walkers must come back in the
    // order they were registered.
    EXPECT_EQ(Kinds(Prefabs::LoadAllPrefabs<WalkerView>()), (std::vector<int>{1, 2, 3}));
    // An ASSERT stops the test here, so a failed lookup cannot lead to a null dereference on the
    // next line.
    ASSERT_NE(Prefabs::LoadPrefab<WalkerView>(), nullptr);
    EXPECT_EQ(Prefabs::LoadPrefab<WalkerView>()->kind, 1);
    ASSERT_NE(Prefabs::LoadPrefab<RunnerView>(), nullptr);
    EXPECT_EQ(Prefabs::LoadPrefab<RunnerView>()->kind, 7);
    EXPECT_EQ(Prefabs::LoadAllPrefabs<RunnerView>().size(), 1u);
    EXPECT_TRUE(Prefabs::HasPrefab<WalkerView>());
    EXPECT_TRUE(Prefabs::HasPrefab<CrateView>());
    // Base classes of a template's type hold no template of their own.
    EXPECT_FALSE(Prefabs::HasPrefab<game::BaseView>());
    EXPECT_FALSE(Prefabs::HasPrefab<game::ViewWithModel<WalkerModel>>());
    EXPECT_TRUE(Prefabs::LoadAllPrefabs<game::BaseView>().empty());
}

TEST_F(PrefabsTest, APredicateSelectsTheFirstMatchingTemplate) {
    RegisterTemplates({1, 2, 2, 3});
    struct Case {
        int wanted;
        int expectedIndex;  // position in the catalogue's walker list; -1 for none
    };
    // Two templates share kind 2, at positions 1 and 2, so asking for 2 must give position 1.
    // Nothing has kind 4, hence -1 and a null result.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 3}, {4, -1}};
    const std::vector<WalkerView*> all = Prefabs::LoadAllPrefabs<WalkerView>();
    ASSERT_EQ(all.size(), 4u);
    for (const Case& c : cases) {
        WalkerView* found = Prefabs::LoadPrefab<WalkerView>([&c](const WalkerView& v) { return v.kind == c.wanted; });
        // Compares pointers rather than kinds, because only the address tells the two templates of
        // kind 2 apart.
        EXPECT_EQ(found, c.expectedIndex < 0 ? nullptr : all[static_cast<std::size_t>(c.expectedIndex)]) << c.wanted;
    }
    // The predicate does not narrow the existence check.
    EXPECT_TRUE(Prefabs::HasPrefab<WalkerView>([](const WalkerView& v) { return v.kind == 4; }));
}

TEST_F(PrefabsTest, TemplatesAreBuiltOnceUnderTheSharedInactiveRoot) {
    RegisterTemplates({5});
    int builds = 0;
    // The second argument names the template's object. The walker below is registered without one
    // here and is expected to carry its type's name.
    game::Prefabs::Register<RunnerView>([&builds](RunnerView&, engine::GameObject&) { ++builds; }, "FastRunner");
    ASSERT_TRUE(Prefabs::Init());
    // A repeated Init still reports success but must not run the callbacks again, which the
    // counter shows by staying at 1.
    ASSERT_TRUE(Prefabs::Init());
    EXPECT_EQ(builds, 1);

    engine::GameObject* root = Scene().FindRoot("Templates");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
    RunnerView* runner = Prefabs::LoadPrefab<RunnerView>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GameObject().Name(), "FastRunner");
    EXPECT_EQ(runner->Transform().Parent(), &root->Transform());
    EXPECT_EQ(Prefabs::LoadPrefab<WalkerView>()->GameObject().Name(), "WalkerView");

    // A copy keeps the template's name and settings, and is made where it is asked.
    engine::Transform& street = MakeRoot("Street", {});
    WalkerView* copy = Prefabs::CopyPrefab<WalkerView>(&street, {}, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GameObject().Name(), "WalkerView");
    EXPECT_EQ(copy->kind, 5);
    EXPECT_EQ(copy->Transform().Parent(), &street);
    // The false passed to CopyPrefab leaves the copy itself inactive, so this holds whatever the
    // state of its parent.
    EXPECT_FALSE(copy->GameObject().ActiveSelf());
    // With only kind 5 registered the predicate matches nothing, and the result is null instead of
    // a copy of some other template.
    EXPECT_EQ(Prefabs::CopyPrefab<WalkerView>([](const WalkerView& v) { return v.kind == 6; }, &street), nullptr);

    // The screen templates build under the same root rather than making a second one.
    game::ScreenTemplates::Register<game::HUDOverlayContainer>(nullptr);
    engine::GameObject* screen = game::ScreenTemplates::Find<game::HUDOverlayContainer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Transform().Parent(), &root->Transform());
    // FindRoot gives back a single object and would hide a duplicate, so the roots are counted by
    // name.
    int roots = 0;
    for (engine::GameObject* object : Scene().Roots())
        roots += object->Name() == "Templates" ? 1 : 0;
    EXPECT_EQ(roots, 1);
}

TEST_F(PrefabsTest, LookupsRetryWhileTheCatalogueIsMissing) {
    // A failed Init must leave the catalogue uninitialised; if it were marked as done, the
    // templates registered further down would never be built.
    EXPECT_FALSE(Prefabs::Init());
    EXPECT_FALSE(Prefabs::IsInitialized());
    EXPECT_FALSE(Prefabs::HasPrefab<WalkerView>());
    EXPECT_EQ(Prefabs::LoadPrefab<WalkerView>(), nullptr);
    EXPECT_FALSE(Prefabs::IsInitialized());

    RegisterTemplates({4});
    // The next use initialises without an explicit Init.
    ASSERT_NE(Prefabs::LoadPrefab<WalkerView>(), nullptr);
    EXPECT_TRUE(Prefabs::IsInitialized());
    EXPECT_EQ(Prefabs::LoadPrefab<WalkerView>()->kind, 4);
}

TEST_F(PrefabsTest, WithoutAnEngineNothingIsBuilt) {
    // The bare context has no engine and becomes the current one through the scope, so the
    // registration that follows lands where there is no scene to build in.
    game::Context bare;
    game::ContextScope bareScope(bare);
    RegisterTemplates({1});
    EXPECT_FALSE(Prefabs::Init());
    EXPECT_FALSE(Prefabs::HasPrefab<WalkerView>());
}

TEST_F(PrefabsTest, ATemplateRegisteredLaterJoinsTheCaches) {
    RegisterTemplates({1});
    ASSERT_TRUE(Prefabs::Init());
    Prefabs::Register<WalkerView>([](WalkerView& view, engine::GameObject&) { view.kind = 2; });
    // Init had already run with kind 1 alone, so the late template has to be added to the finished
    // list, behind the earlier one.
    EXPECT_EQ(Kinds(Prefabs::LoadAllPrefabs<WalkerView>()), (std::vector<int>{1, 2}));
}

TEST_F(PrefabsTest, ALostTemplateIsReportedThenDropped) {
    RegisterTemplates({1, 2});
    ASSERT_TRUE(Prefabs::Init());
    // Destroys the first walker, kind 1, behind the catalogue's back: its entry remains but the
    // object is gone.
    Scene().DestroyImmediate(Prefabs::LoadPrefab<WalkerView>()->GameObject());

    std::vector<std::string> errors;
    EXPECT_FALSE(Prefabs::IsValid(errors));
    EXPECT_EQ(errors, (std::vector<std::string>{"Missing prefab!"}));

    // Rebuilding the caches (a late registration) removes the dead entry.
    Prefabs::Register<RunnerView>(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefabs asset has null entries"));
    // Empties the list so that the old message cannot be mistaken for a result of the second
    // check.
    errors.clear();
    EXPECT_TRUE(Prefabs::IsValid(errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Kinds(Prefabs::LoadAllPrefabs<WalkerView>()), (std::vector<int>{2}));
    // The three are the walker of kind 2, the crate that RegisterTemplates adds and the new
    // runner.
    EXPECT_EQ(Prefabs::All().size(), 3u);
}

}  // namespace
}  // namespace street_test
