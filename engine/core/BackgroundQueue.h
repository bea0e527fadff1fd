#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs jobs in order on one thread of its own, started with the first job.
// One thread for the whole session, however many jobs come: a thread per job
// would keep every finished one's stack until it is joined.
class BackgroundQueue {
  public:
    BackgroundQueue() = default;
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;
    // Runs what is queued, then stops the thread.
    ~BackgroundQueue();

    // Callable from any thread, a job included.
    void Post(std::function<void()> job);
    // Returns once every job posted so far, and any they posted, has run. Not from a job.
    void Wait();

  private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;  // a job is between leaving the queue and finishing
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace engine
