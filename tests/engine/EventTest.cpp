#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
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
