#include "engine/core/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    constexpr std::size_t kMostThreads = 8;
    const std::size_t helpers =
        std::min({count, static_cast<std::size_t>(std::thread::hardware_concurrency()), kMostThreads});
    std::vector<std::thread> threads;
    // This thread works too; a helper that cannot be started leaves its share to the others.
    for (std::size_t i = 1; i < helpers; ++i) {
        try {
            threads.emplace_back(take);
        } catch (const std::system_error&) {
            break;
        }
    }
    take();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace engine
