#include "app/ProcessEnd.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Sanitizers bring their own allocator and check it at exit: there every block is freed.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define COUPLE_RUNNER_HEAP_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define COUPLE_RUNNER_HEAP_CHECKED 1
#endif
#endif

#ifdef COUPLE_RUNNER_HEAP_CHECKED

void app::LeaveTheHeapToTheSystem() {}

#else

namespace {

// Read by every delete on every thread; which value a thread sees near the switch does not matter.
std::atomic<bool> g_leaveToSystem{false};

void Release(void* block) noexcept {
    if (!g_leaveToSystem.load(std::memory_order_relaxed)) std::free(block);
}

}  // namespace

void app::LeaveTheHeapToTheSystem() {
    g_leaveToSystem.store(true, std::memory_order_relaxed);
}

// The executable's replacements of the plain deletes (the library's new takes its blocks from
// malloc, so free gives them back); the aligned ones stay the library's and always free.
void operator delete(void* block) noexcept {
    Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Release(block);
}
void operator delete[](void* block) noexcept {
    Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Release(block);
}

#endif
