/*
 * Checks the pool that keeps idle views for reuse, with one entry per type. Views are pushed in,
 * parked inactive under the pool's root, and popped out again under a new parent; when nothing
 * idle fits, a pop copies a template. The pool belongs to the current context, so tests that need
 * an empty one open a new context, register templates and initialise the pool again. The log is
 * examined as well, because refused pushes and missing templates are reported there and not
 * thrown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "game/street/StreetFixture.h"

namespace street_test {
namespace {

using game::Pool;

class PoolTest : public ::testing::Test, public StreetFixture {
protected:
    void SetUp() override {
        RegisterTemplates({1, 2, 3});
        Pool::Init(nullptr);
    }

    /// A walker of `kind` copied from the catalogue and pushed, so the pool holds it idle.
    WalkerView* PushWalker(int kind) {
        WalkerView* view = game::Prefabs::CopyPrefab<WalkerView>([kind](const WalkerView& v) { return v.kind == kind; },
                                                                 nullptr, {}, true);
        // The pool parks the same object, so the returned pointer still identifies the view when a
        // test pops it later.
        Pool::PushToPool(view);
        return view;
    }
};

TEST_F(PoolTest, IdleCopiesSitInactiveUnderTheInactivePoolRoot) {
    WalkerView* view = PushWalker(1);
    ASSERT_NE(view, nullptr);
    engine::Transform* root = Pool::Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GameObject().Name(), "~Pool");
    EXPECT_FALSE(root->GameObject().ActiveSelf());
    EXPECT_EQ(root->Parent(), nullptr);

    // The hierarchy has three levels: the pool root, a holder named after the type, and the idle
    // views beneath it.
    engine::Transform* entry = view->Transform().Parent();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GameObject().Name(), "WalkerView");
    EXPECT_EQ(entry->Parent(), root);
    EXPECT_FALSE(view->GameObject().ActiveSelf());
    EXPECT_FALSE(view->GameObject().ActiveInHierarchy());
    EXPECT_EQ(view->pushedBack, 1);
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 1);
    EXPECT_EQ(Pool::GetPoolCount<CrateView>(), 0);
    // Passing false looks without creating, so this also shows that asking for the count above did
    // not make an entry.
    EXPECT_EQ(Pool::GetPoolEntry<CrateView>(false), nullptr);
}

TEST_F(PoolTest, InitUnderARootKeepsTheLocalPoseAndAdoptsEarlierEntries) {
    // SetUp has already initialised the pool of the fixture's context. A new context allows a push
    // to happen before Init, which is the order this test needs.
    game::Context other(&engine);
    game::ContextScope otherScope(other);
    game::Pool::PushToPool(&Scene().CreateGameObject("Early").AddComponent<CrateView>());
    engine::Transform& root = MakeRoot("Root", {10.0f, 0.0f, 0.0f});
    Pool::Init(&root);
    ASSERT_NE(Pool::Root(), nullptr);
    EXPECT_EQ(Pool::Root()->Parent(), &root);
    // The local position is zero although the parent stands at x = 10. Keeping the world position
    // instead would have given -10 here.
    EXPECT_EQ(Pool::Root()->LocalPosition(), engine::Vector3::Zero());
    game::PoolEntry* entry = Pool::GetPoolEntry<CrateView>(false);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Parent(), nullptr);
    // The entry made by the early push was moved under the new root, so views pushed before Init
    // are not stranded.
    EXPECT_EQ(entry->Parent()->Transform().Parent(), Pool::Root());
}

TEST_F(PoolTest, PopArrivesAtTheLocalOriginOfItsNewParentWhateverItHadWhenPushed) {
    engine::Transform& before = MakeRoot("Before", {3.0f, 0.0f, 0.0f});
    engine::Transform& after = MakeRoot("After", {100.0f, 0.0f, 0.0f});
    WalkerView* view = game::Prefabs::CopyPrefab<WalkerView>(&before, {}, true);
    ASSERT_NE(view, nullptr);
    // Position and scale are set to unusual values so that a pop which forgot to reset either of
    // them would show.
    view->Transform().SetLocalPosition({5.0f, 6.0f, 7.0f});
    view->Transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    Pool::PushToPool(view);

    WalkerView* popped = Pool::Pop<WalkerView>(&after, true);
    ASSERT_EQ(popped, view);
    EXPECT_EQ(popped->Transform().Parent(), &after);
    EXPECT_EQ(popped->Transform().LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(popped->Transform().LocalScale(), engine::Vector3::One());
    // World position is the parent's 100 plus a local 0; neither the old parent's 3 nor the old
    // local 5 survives.
    EXPECT_EQ(popped->Transform().Position(), (engine::Vector3{100.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(popped->GameObject().ActiveInHierarchy());
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 0);
}

TEST_F(PoolTest, WhereAPopComesFromAndWhetherItIsActive) {
    struct Case {
        const char* name;
        int warmUp;      // copies made by Spawn; -1 for an entry never warmed up
        int idleBefore;  // pops run first to empty the idle list
        bool activate;
        bool expectActive;
        bool expectFresh;  // not one of the warmed-up copies
    };
    // The rows walk through the sources a pop can use: the catalogue, the idle list, and the
    // entry's source once that list is empty. The first three honour the activate flag, while the
    // last comes out active regardless.
    const Case cases[] = {
        {"never warmed up: a catalogue copy, inactive as asked", -1, 0, false, false, true},
        {"never warmed up: a catalogue copy, active as asked", -1, 0, true, true, true},
        {"an idle copy stays inactive when asked", 2, 0, false, false, false},
        {"warmed up and emptied: a copy of the source, active even when not asked", 1, 1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row an empty pool. Templates belong to the context too, so they are
        // registered again before Init.
        game::Context fresh(&engine);
        game::ContextScope freshScope(fresh);
        RegisterTemplates({1});
        Pool::Init(nullptr);
        std::vector<WalkerView*> warmed;
        if (c.warmUp >= 0) {
            Pool::Spawn<WalkerView>(c.warmUp);
            ASSERT_EQ(Pool::GetPoolCount<WalkerView>(), c.warmUp);
            // Noted before any pop, because popped views leave the idle list and could no longer
            // be told from new copies.
            for (const auto& item : Pool::GetPoolEntry<WalkerView>(false)->Items())
                warmed.push_back(dynamic_cast<WalkerView*>(item.Get()));
            // Warming up remembers the template as the entry's source, which later copies are made
            // from when the idle list runs dry.
            ASSERT_EQ(Pool::GetPoolEntry<WalkerView>(false)->Source(), game::Prefabs::LoadPrefab<WalkerView>());
        }
        // In the last row one copy was warmed up and is popped here, which leaves 1 - 1 = 0 idle
        // and forces the next pop to make a copy.
        for (int i = 0; i < c.idleBefore; ++i)
            ASSERT_NE(Pool::Pop<WalkerView>(nullptr, true), nullptr);
        engine::Transform& parent = MakeRoot("Street", {});
        WalkerView* popped = Pool::Pop<WalkerView>(&parent, c.activate);
        ASSERT_NE(popped, nullptr);
        EXPECT_EQ(popped->Transform().Parent(), &parent);
        EXPECT_EQ(popped->GameObject().ActiveSelf(), c.expectActive);
        // Without a warm-up the list is empty, so anything popped counts as fresh.
        const bool isFresh = std::find(warmed.begin(), warmed.end(), popped) == warmed.end();
        EXPECT_EQ(isFresh, c.expectFresh);
        // The template must stay in the catalogue. Handing it out would let a caller alter what
        // all later copies are made from.
        EXPECT_NE(popped, game::Prefabs::LoadPrefab<WalkerView>());
        EXPECT_EQ(popped->GameObject().Name(), "WalkerView");
    }
}

TEST_F(PoolTest, PopWithAPredicateTakesTheMostRecentMatchOrCopiesAMatchingTemplate) {
    WalkerView* firstOne = PushWalker(1);
    WalkerView* two = PushWalker(2);
    WalkerView* secondOne = PushWalker(1);
    auto kind = [](int k) { return game::Predicate<WalkerView>([k](const WalkerView& v) { return v.kind == k; }); };

    // The idle list holds kinds 1, 2, 1 in push order and is searched from the newest end, so the
    // later of the two matches comes first.
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true, kind(1)), secondOne);
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true, kind(1)), firstOne);
    // No idle view is of kind 3, so a matching template is copied, and with false it stays
    // inactive.
    WalkerView* three = Pool::Pop<WalkerView>(nullptr, false, kind(3));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->kind, 3);
    EXPECT_FALSE(three->GameObject().ActiveSelf());
    // Neither an idle view nor a template matches, so the result is null and not a view of some
    // other kind.
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true, kind(9)), nullptr);
    // Three were pushed and two popped; the copy of kind 3 and the failed pop did not touch the
    // idle list.
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 1);
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true), two);
}

TEST_F(PoolTest, PushingTheSameItemTwiceKeepsItOnceWithAWarning) {
    WalkerView* view = PushWalker(1);
    Pool::PushToPool(view);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Trying to push WalkerView that is already in the pool; ignored"));
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 1);
    // The refused push does not notify the view a second time either.
    EXPECT_EQ(view->pushedBack, 1);
    // Two pops must not hand the one view to two owners.
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true), view);
    WalkerView* second = Pool::Pop<WalkerView>(nullptr, true);
    // The list is empty after the first pop, so this one has to come from a copy.
    EXPECT_NE(second, view);
}

TEST_F(PoolTest, RefusedPushesAreLoggedAndChangeNothing) {
    // The type is spelled out because it cannot be deduced from nullptr.
    Pool::PushToPool<WalkerView>(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to push null obj"));

    WalkerView* view = game::Prefabs::CopyPrefab<WalkerView>(nullptr, {}, true);
    ASSERT_NE(view, nullptr);
    Scene().DestroyImmediate(view->GameObject());
    // The pointer is still not null after the destroy, so a null check alone would let it through.
    Pool::PushToPool(view);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to push destroyed WalkerView; ignored"));
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 0);
}

TEST_F(PoolTest, AnIdleCopyTheSceneDestroyedIsNeverHandedOut) {
    WalkerView* kept = PushWalker(1);
    // Pushed last, so it would be the next one handed out if the pool did not notice its
    // destruction.
    WalkerView* lost = PushWalker(1);
    Scene().DestroyImmediate(lost->GameObject());
    // The count drops from 2 to 1 without a call to the pool, so destroyed views are left out of
    // it.
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 1);
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true), kept);
}

TEST_F(PoolTest, PushAllPushesInOrderAndEmptiesTheList) {
    std::vector<WalkerView*> views;
    for (int i = 0; i < 3; ++i)
        views.push_back(game::Prefabs::CopyPrefab<WalkerView>(nullptr, {}, true));
    // Remembers the pointers, since the call below empties the list it is given.
    const std::vector<WalkerView*> copy = views;
    Pool::PushAllToPoolAndClear(views);
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 3);
    // The last one pushed comes out first, which shows that the list was pushed from front to
    // back.
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true), copy[2]);
}

TEST_F(PoolTest, EntriesAreKeyedByTheTypeOfTheCallNotOfTheObject) {
    RunnerView* runner = &Scene().CreateGameObject("Runner").AddComponent<RunnerView>();
    // The explicit type files the runner under WalkerView. Its own type plays no part, so the
    // RunnerView count stays 0 and a walker pop returns it.
    Pool::PushToPool<WalkerView>(runner);
    EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), 1);
    EXPECT_EQ(Pool::GetPoolCount<RunnerView>(), 0);
    EXPECT_EQ(Pool::Pop<WalkerView>(nullptr, true), runner);
}

TEST_F(PoolTest, PopForAPrototypeNeedsAnExistingEntry) {
    engine::Transform& list = MakeRoot("List", {});
    // Placed under a parent of its own because a pop by prototype takes its parent from the
    // prototype.
    CrateView* prototype = game::Prefabs::CopyPrefab<CrateView>(&list, {}, true);
    ASSERT_NE(prototype, nullptr);
    // This form of pop does not fall back to the catalogue and creates no entry; Spawn has to come
    // first.
    EXPECT_EQ(Pool::Pop(*prototype), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no pool entry of type CrateView"));
    EXPECT_EQ(Pool::GetPoolEntry<CrateView>(false), nullptr);

    Pool::Spawn<CrateView>(prototype, 1);
    CrateView* popped = Pool::Pop(*prototype);
    ASSERT_NE(popped, nullptr);
    EXPECT_NE(popped, prototype);
    // The call names neither parent nor activation: the copy joins the prototype under its parent
    // and is active.
    EXPECT_EQ(popped->Transform().Parent(), &list);
    EXPECT_TRUE(popped->GameObject().ActiveSelf());
}

TEST_F(PoolTest, WarmUpMakesInactiveCopiesOrLogsAMissingTemplate) {
    // Pairs of the number asked for and the number made. A negative count acts like zero, and 0
    // still creates an entry, which the loop over its items depends on.
    const std::pair<int, int> counts[] = {{0, 0}, {-3, 0}, {4, 4}};
    for (const auto& [asked, made] : counts) {
        game::Context fresh(&engine);
        game::ContextScope freshScope(fresh);
        RegisterTemplates({2});
        Pool::Init(nullptr);
        Pool::Spawn<WalkerView>(asked);
        EXPECT_EQ(Pool::GetPoolCount<WalkerView>(), made) << asked;
        for (const auto& item : Pool::GetPoolEntry<WalkerView>(false)->Items())
            EXPECT_FALSE(item->GameObject().ActiveSelf());
    }
    Pool::Spawn<RunnerView>(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no prefab of type RunnerView"));
    // The entry is created even though no template was found, but it holds no copies.
    EXPECT_NE(Pool::GetPoolEntry<RunnerView>(false), nullptr);
    EXPECT_EQ(Pool::GetPoolCount<RunnerView>(), 0);
}

}  // namespace
}  // namespace street_test
