/*
 * Pins down how an event calls its handlers and how a Subscription ends one. Add returns the
 * Subscription that keeps a handler registered, Reset drops it, and Raise calls what is registered
 * in the order added. The tests cover changes made from inside a raise, a long random mix of adds
 * and removals, and a Subscription that outlives its event.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

namespace {

TEST(Event, HandlersRunInOrderAdded) {
    engine::Event<int> event;
    std::vector<int> calls;
    auto a = event.Add([&](int v) { calls.push_back(v * 10 + 1); });
    auto b = event.Add([&](int v) { calls.push_back(v * 10 + 2); });
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<int>{31, 32}));
}

TEST(Event, RemovingAndAddingDuringRaiseUsesSnapshot) {
    engine::Event<> event;
    std::vector<std::string> calls;
    // Declared empty before any handler is added, so that the first handler can capture it by
    // reference.
    engine::Subscription second;
    std::optional<engine::Subscription> late;
    auto first = event.Add([&] {
        calls.push_back("first");
        second.Reset();  // removed before its turn: must not run in this raise
        late = event.Add([&] { calls.push_back("late"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Otherwise the first handler would run again, adding another call and replacing the late
    // subscription.
    first.Reset();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(Event, SubscriptionRemovesExactlyItsHandler) {
    engine::Event<> event;
    int a = 0, b = 0;
    auto sa = event.Add([&] { ++a; });
    auto sb = event.Add([&] { ++b; });
    sa.Reset();
    event.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, HandlersRemovedInAnyOrderLeaveTheOthersRunningInTheOrderAdded) {
    // Against a plain list: removals from the front, the back and the middle, handlers added
    // between them, each raise calling exactly the handlers still held, in the order added.
    engine::Event<> event;
    // A fixed seed, and plain remainders instead of a library distribution, give the same sequence
    // on each platform.
    std::mt19937 random(23);
    std::vector<int> calls;
    std::vector<std::pair<int, engine::Subscription>> held;  // in the order added
    int next = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const int adds = static_cast<int>(random() % 4);
        for (int i = 0; i < adds; ++i) {
            const int name = next++;
            held.emplace_back(name, event.Add([&calls, name] { calls.push_back(name); }));
        }
        const int removes = held.empty() ? 0 : static_cast<int>(random() % 4);
        for (int i = 0; i < removes && !held.empty(); ++i) {
            // Favours the front, about one removal in three beyond what chance gives; the rest
            // fall anywhere in the list.
            const std::size_t at = random() % 3 == 0 ? 0 : random() % held.size();
            held[at].second.Reset();
            // Erasing keeps the remaining entries in order, which the expected list below depends
            // on.
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
        }
        calls.clear();
        event.Raise();
        std::vector<int> expected;
        for (const auto& [name, subscription] : held) expected.push_back(name);
        ASSERT_EQ(calls, expected);
        ASSERT_EQ(event.HandlerCount(), held.size());
    }
}

TEST(Event, SubscriptionOutlivingEventIsHarmless) {
    engine::Subscription sub;
    {
        engine::Event<> event;
        sub = event.Add([] {});
    }
    sub.Reset();
    EXPECT_FALSE(sub.Active());
}

}  // namespace
