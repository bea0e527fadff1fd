/*
 * Checks a queue that runs posted jobs one after another on a thread of its own. Jobs write into a
 * shared trace, and the tests read it once Wait has returned or the queue has been destroyed,
 * which is when no job can still be writing.
 */
#include "engine/core/BackgroundQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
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
        // Guards the trace should jobs ever overlap on several threads, which is a fault the tests
        // have to be able to record.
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
                // Each job posts one more while it runs, so Wait must also cover work that was not
                // queued when it was called: 4 * 50 jobs and as many followers make 400.
                queue.Post([&queue, &trace, job] {
                    trace.Ran(job);
                    queue.Post([&trace, job] { trace.Ran(job + 1000); });
                });
            }
        });
    }
    // All posters must be finished before Wait, or it could return while one of them still had
    // jobs to post.
    for (std::thread& poster : posters) poster.join();
    queue.Wait();
    EXPECT_EQ(trace.order.size(), 400u);
}

TEST(BackgroundQueue, GoingAwayRunsWhatIsQueuedFirst) {
    Trace trace;
    std::promise<void> gate;
    std::thread opener;
    {
        engine::BackgroundQueue queue;
        // The first job holds the thread until the queue is going away, so the rest are still queued then.
        queue.Post([&trace, opened = gate.get_future().share()] {
            opened.wait();
            trace.Ran(0);
        });
        for (int job = 1; job < 20; ++job) queue.Post([&trace, job] { trace.Ran(job); });
        // Opens the gate from outside after a pause, since this thread is by then held in the
        // queue's destructor at the end of the block.
        opener = std::thread([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            gate.set_value();
        });
    }
    opener.join();
    EXPECT_EQ(trace.order.size(), 20u);
}

}  // namespace
