/*
 * Runs a periodic memory release in the background, at most one round at a time.
 */
#include "engine/render/sdl/MemoryUpkeep.h"

#include "engine/render/sdl/DriverCodePages.h"

#include <malloc.h>

#include <chrono>

namespace engine {
namespace {

void GiveBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    ReleaseDriverCodePages();
}

}  // namespace

void MemoryUpkeep::Wait() {
    if (m_round.valid()) m_round.wait();
}

void MemoryUpkeep::AfterSwap() {
    if (++m_swaps % kSwapsBetweenRounds != 0) return;
    // Replacing a std::async future whose task still runs would block this thread, so a due round
    // is skipped until 600 swaps later.
    if (m_round.valid() && m_round.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    m_round = std::async(std::launch::async, GiveBack);
}

}  // namespace engine
