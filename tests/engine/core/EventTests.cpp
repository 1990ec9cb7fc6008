/*
 * Exercises engine::Event by letting handlers append to a string, a list or a counter, so that the
 * order and number of calls can be compared. Subscribe returns a token that Unsubscribe takes
 * back, while Subscription ties the same pair to a scope. The harder tests alter or destroy the
 * event from inside a running handler.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::EventToken;

TEST(Event, HandlersRunInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Invoke(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

// What happens to a dispatch when a handler changes the subscriber list while the event is raised.
TEST(Event, ChangesToTheSubscribersDuringADispatchAreSafe) {
    struct Case {
        const char* name;
        // Which handler (0, 1 or 2) acts, and what it does: remove handler `target`, or add a new one.
        int actor;
        enum { RemoveOther, RemoveSelf, Add } action;
        int target;
        // Each character is one call: a digit is the index of the handler that ran, and 'n' is the
        // handler added on the way.
        std::string firstDispatch;
        std::string secondDispatch;
    };
    // Removing a handler that has not run yet takes effect at once, so the first dispatch gives
    // "01". An added handler waits for the next dispatch: "012", then "012n".
    const Case cases[] = {
        {"a handler removes itself", 0, Case::RemoveSelf, 0, "012", "12"},
        {"a handler removes a later one", 0, Case::RemoveOther, 2, "01", "01"},
        {"a handler removes an earlier one", 2, Case::RemoveOther, 0, "012", "12"},
        {"the last handler removes itself", 2, Case::RemoveSelf, 2, "012", "01"},
        {"a handler adds another", 1, Case::Add, 0, "012", "012n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        std::string calls;
        // Lives outside the handlers and is captured by reference, because handler 0 needs
        // tokens[2], which is filled in only after handler 0 has subscribed.
        EventToken tokens[3] = {};
        bool acted = false;
        for (int i = 0; i < 3; ++i) {
            tokens[i] = event.Subscribe([&, i] {
                calls += static_cast<char>('0' + i);
                // The acting handler acts once. In the second dispatch a repeated removal would
                // return false and fail the expectation.
                if (i != c.actor || acted) return;
                acted = true;
                if (c.action == Case::RemoveSelf) {
                    EXPECT_TRUE(event.Unsubscribe(tokens[i]));
                }
                if (c.action == Case::RemoveOther) {
                    EXPECT_TRUE(event.Unsubscribe(tokens[c.target]));
                }
                if (c.action == Case::Add) event.Subscribe([&] { calls += 'n'; });
            });
        }
        event.Invoke();
        EXPECT_EQ(calls, c.firstDispatch);
        calls.clear();
        event.Invoke();
        EXPECT_EQ(calls, c.secondDispatch);
    }
}

TEST(Event, UnsubscribingTwiceOrAnUnknownTokenReportsFalse) {
    Event<> event;
    EventToken token = event.Subscribe([] {});
    EXPECT_TRUE(event.Unsubscribe(token));
    EXPECT_FALSE(event.Unsubscribe(token));
    EXPECT_FALSE(event.Unsubscribe(12345));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, ScopedSubscriptionEndsWithItsOwnerAndOutlivesTheEvent) {
    int calls = 0;
    auto event = std::make_unique<Event<>>();
    {
        // The block's end unsubscribes the handler, so the Invoke after it leaves the count at 1.
        Event<>::Subscription subscription(*event, [&] { ++calls; });
        event->Invoke();
        EXPECT_TRUE(subscription.Active());
    }
    event->Invoke();
    EXPECT_EQ(calls, 1);

    Event<>::Subscription dangling(*event, [&] { ++calls; });
    // Destroys the event first, leaving the subscription to notice that its target is gone, both
    // in Reset and later in its own destructor.
    event.reset();
    EXPECT_FALSE(dangling.Active());
    dangling.Reset();  // the event is gone: nothing to do, nothing touched
}

TEST(Event, AHandlerMayDestroyThePublisherMidDispatch) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Subscribe([&] {
        ++calls;
        // Destroys the Event while its Invoke is still on the stack. The dispatch is expected to
        // finish all the same, so the second handler runs and the count reaches 2.
        event.reset();
    });
    event->Subscribe([&] { ++calls; });
    event->Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event, nullptr);
}

}  // namespace
