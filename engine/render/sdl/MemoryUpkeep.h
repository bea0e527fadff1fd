#pragma once

#include <future>

namespace engine {

// What a window's process gives back to the system every ten seconds of frames, on a thread of
// its own so that no frame waits for it:
// - the heap's free pages: the driver builds each frame's work in blocks of 64 KB and frees them
//   once the frame is drawn; what is allocated meanwhile keeps those pages inside the heap,
//   resident, and a heavier frame later adds more;
// - the driver's code pages: a screen that meets a new drawing state makes the driver compile a
//   shader, which reads megabytes of LLVM's code in again, only to run it for milliseconds.
class MemoryUpkeep {
  public:
    static constexpr long kSwapsBetweenRounds = 600;

    MemoryUpkeep() = default;
    MemoryUpkeep(const MemoryUpkeep&) = delete;
    MemoryUpkeep& operator=(const MemoryUpkeep&) = delete;
    ~MemoryUpkeep() { Wait(); }

    // After each swap; a round that is due starts unless the last one is still running.
    void AfterSwap();
    // Until a round still running is done (before the driver shuts down).
    void Wait();

  private:
    long m_swaps = 0;
    std::future<void> m_round;
};

}  // namespace engine
