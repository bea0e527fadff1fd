#include "engine/core/BackgroundQueue.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// What the jobs saw: the order they ran in and the threads they ran on.
struct Trace {
    std::mutex mutex;
    std::vector<int> order;
    std::set<std::thread::id> threads;
    void Ran(int job) {
        std::lock_guard lock(mutex);
        order.push_back(job);
        threads.insert(std::this_thread::get_id());
    }
};

TEST(BackgroundQueue, RunsEveryJobInOrderOnOneThreadOfItsOwn) {
    constexpr int kJobs = 300;
    Trace trace;
    engine::BackgroundQueue queue;
    for (int job = 0; job < kJobs; ++job) queue.Post([&trace, job] { trace.Ran(job); });
    queue.Wait();
    ASSERT_EQ(trace.order.size(), static_cast<std::size_t>(kJobs)) << "Wait returns after the last job";
    for (int job = 0; job < kJobs; ++job) EXPECT_EQ(trace.order[job], job);
    ASSERT_EQ(trace.threads.size(), 1u) << "one thread for all the jobs, not one each";
    EXPECT_NE(*trace.threads.begin(), std::this_thread::get_id());
}

TEST(BackgroundQueue, WaitCoversJobsPostedByJobsAndByOtherThreads) {
    Trace trace;
    engine::BackgroundQueue queue;
    std::vector<std::thread> posters;
    for (int poster = 0; poster < 4; ++poster) {
        posters.emplace_back([&queue, &trace, poster] {
            for (int i = 0; i < 50; ++i) {
                const int job = poster * 100 + i;
                queue.Post([&queue, &trace, job] {
                    trace.Ran(job);
                    queue.Post([&trace, job] { trace.Ran(job + 1000); });
                });
            }
        });
    }
    for (std::thread& poster : posters) poster.join();
    queue.Wait();
    EXPECT_EQ(trace.order.size(), 400u);
}

TEST(BackgroundQueue, GoingAwayRunsWhatIsQueuedFirst) {
    Trace trace;
    {
        engine::BackgroundQueue queue;
        for (int job = 0; job < 20; ++job) queue.Post([&trace, job] { trace.Ran(job); });
    }
    EXPECT_EQ(trace.order.size(), 20u);
}

}  // namespace
