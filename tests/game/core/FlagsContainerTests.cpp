/*
 * Checks how FlagsContainer changes its bits and which changes it announces. A Recorder subscribes
 * to ChangedEvent and keeps the flag and its new state in the order they arrive, and the tests
 * compare that list with the calls made. Events are raised per enumeration member, so the member
 * table of EnumInfo decides what can be reported. A small enumeration of its own, with a member
 * made of two bits, covers what GameFlag is not used for here. The last test pins the names of the
 * persisted fields.
 */
#include "game/core/FlagsContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameFlag.h"
#include "game/core/TestContext.h"
#include "support/Golden.h"

namespace flags_container_tests {

using game::GameFlag;

// A flag enumeration with a member of two bits, to show "set" meaning all of a member's bits.
enum class Wide : std::int32_t { None = 0, A = 1, B = 2, Both = 3, C = 4 };

}  // namespace flags_container_tests

// The test namespace is closed above because a specialization has to stand in a namespace that
// encloses the original template. It must also come before the first use of the table for Wide.
template <>
struct game::EnumInfo<flags_container_tests::Wide> {
    using W = flags_container_tests::Wide;
    static constexpr std::array<EnumMember<W>, 5> MEMBERS{
        {{W::None, "None"}, {W::A, "A"}, {W::B, "B"}, {W::Both, "Both"}, {W::C, "C"}}};
};

namespace flags_container_tests {

// Collects the events of one container from the moment it is built. The callback captures this, so
// a Recorder must stay where it was created. The subscription is declared after the list, so the
// list exists before the callback can run and is destroyed after the subscription.
template <class T>
struct Recorder {
    std::vector<std::pair<T, bool>> events;
    typename engine::Event<T, bool>::Subscription subscription;
    explicit Recorder(game::FlagsContainer<T>& flags)
        : subscription(flags.ChangedEvent, [this](T flag, bool active) { events.emplace_back(flag, active); }) {}
};

using Events = std::vector<std::pair<GameFlag, bool>>;

TEST(FlagsContainer, SetAndClearRaiseOnlyForRealChanges) {
    game::FlagsContainer<GameFlag> flags;
    Recorder<GameFlag> r(flags);
    flags.Set(GameFlag::StoreUnlocked);
    flags.Set(GameFlag::StoreUnlocked);  // already set: nothing
    flags.Set(GameFlag::CardsUnlocked, true);
    flags.Clear(GameFlag::StoreUnlocked);
    flags.Clear(GameFlag::StoreUnlocked);  // already clear: nothing
    EXPECT_EQ(
        r.events,
        (Events{{GameFlag::StoreUnlocked, true}, {GameFlag::CardsUnlocked, true}, {GameFlag::StoreUnlocked, false}}));
    EXPECT_EQ(flags.Value(), GameFlag::CardsUnlocked);
    EXPECT_TRUE(flags.Has(GameFlag::CardsUnlocked));
    EXPECT_FALSE(flags.Has(GameFlag::StoreUnlocked));
    // Has asks whether all the bits given are set, which holds trivially when there are none.
    EXPECT_TRUE(flags.Has(0)) << "the empty flag is always set";
}

TEST(FlagsContainer, AMemberCountsAsSetOnlyWithAllItsBits) {
    using flags_container_tests::Wide;
    game::FlagsContainer<Wide> flags;
    Recorder<Wide> r(flags);
    flags.Set(Wide::A);
    EXPECT_FALSE(flags.Has(Wide::Both));
    EXPECT_TRUE(flags.HasAny(Wide::Both));
    flags.Set(Wide::Both, false);  // only some of its bits are set: nothing happens
    EXPECT_TRUE(flags.Has(Wide::A));
    flags.Set(Wide::Both, true);  // the missing bit is added
    EXPECT_EQ(static_cast<int>(flags.Value()), 3);
    flags.Set(Wide::Both, false);  // all bits go
    EXPECT_EQ(static_cast<int>(flags.Value()), 0);
    // Three calls changed something: A on, Both on, Both off. The attempt to clear Both while just
    // A was set added no event.
    EXPECT_EQ(r.events.size(), 3u);
    EXPECT_FALSE(flags.HasAny(Wide::C));
}

TEST(FlagsContainer, CopyFromRaisesOncePerMemberThatDiffersInAscendingOrder) {
    struct Case {
        const char* name;
        std::int32_t start;
        std::int32_t source;
        Events expected;
    };
    // Joins the members into one number, so the order in which a case lists them has no influence
    // on the result.
    const auto bits = [](std::initializer_list<GameFlag> members) {
        std::int32_t value = 0;
        for (GameFlag f : members)
            value |= static_cast<std::int32_t>(f);
        return value;
    };
    const Case cases[] = {
        {"the same value raises nothing",
         bits({GameFlag::TaskCards, GameFlag::StoreUnlocked}),
         bits({GameFlag::TaskCards, GameFlag::StoreUnlocked}),
         {}},
        {"a loaded save sets each of its flags",
         0,
         bits({GameFlag::PassivePower, GameFlag::TutorialFinished}),
         {{GameFlag::TutorialFinished, true}, {GameFlag::PassivePower, true}}},
        {"flags missing from the source are cleared, new ones set",
         bits({GameFlag::CrownUnlocked, GameFlag::RandomTasks}),
         bits({GameFlag::RandomTasks, GameFlag::FirstReward}),
         {{GameFlag::CrownUnlocked, false}, {GameFlag::FirstReward, true}}},
        {"bits of no member are ignored", 0, 2 | 4096, {}},
    };
    for (const Case& c : cases) {
        game::FlagsContainer<GameFlag> flags;
        // Brings the container to its starting value before the recorder subscribes, so these
        // changes are not in the compared list.
        flags.CopyFrom(static_cast<GameFlag>(c.start));
        Recorder<GameFlag> r(flags);
        flags.CopyFrom(static_cast<GameFlag>(c.source));
        // In the second case PassivePower is listed first in the source, yet TutorialFinished is
        // expected first, because the order follows the values of the members.
        EXPECT_EQ(r.events, c.expected) << c.name;
        // The mask removes the two bits that belong to no member. For the last case that leaves
        // 4098 & ~4098 = 0, so such bits are dropped and not merely kept quiet.
        EXPECT_EQ(static_cast<std::int32_t>(flags.Value()), c.source & ~(2 | 4096)) << c.name;
    }
}

TEST(FlagsContainer, ClearingAllRaisesForEachSetMember) {
    game::FlagsContainer<GameFlag> flags;
    flags.Set(GameFlag::TaskCards);
    flags.Set(GameFlag::TutorialFinished);
    Recorder<GameFlag> r(flags);
    flags.Clear();
    EXPECT_EQ(r.events, (Events{{GameFlag::TutorialFinished, false}, {GameFlag::TaskCards, false}}));
    EXPECT_EQ(flags.Value(), GameFlag::None);
    // Nothing is set any more, so the count must stay at the two events of the first call.
    flags.Clear();
    EXPECT_EQ(r.events.size(), 2u);
}

TEST(FlagsContainer, ItPersistsItsBits) {
    game::FlagsContainer<GameFlag> flags;
    game_test::FieldNameRecorder recorder;
    flags.Visit(recorder);
    // Visit hands the field names to the recorder, and these are compared with a stored list. A
    // renamed or added field shows up here.
    golden::ExpectMatches("fields/FlagsContainer.txt", golden::Lines(recorder.names, "FlagsContainer"));
}

}  // namespace flags_container_tests
