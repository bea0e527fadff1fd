#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace app {

// The nearest-rank percentile (0 to 100) of some values; 0 when there are none.
double Percentile(std::vector<double> values, double percent);

// What one frame cost, in seconds of wall time: the scene's frame (the simulation), drawing it,
// and showing it (the swap, which waits for the frame before it offscreen).
struct FrameTimes {
    double simulation = 0.0;
    double render = 0.0;
    double present = 0.0;
};

// --frame-stats: one JSON line a frame, and at the end of the run the p50, p99 and maximum of each
// time, plus how long the process took to its first finished frame.
class FrameStats {
  public:
    // Null, with the reason logged, when the file cannot be written.
    static std::unique_ptr<FrameStats> Open(const std::filesystem::path& file, bool rendering,
                                            std::chrono::steady_clock::time_point processStart);

    void Add(std::int64_t frame, const FrameTimes& times);
    // The summary line, also logged by Finish.
    std::string Summary() const;
    void Finish();

  private:
    FrameStats(std::ofstream out, bool rendering, std::chrono::steady_clock::time_point processStart);

    std::ofstream m_out;
    bool m_rendering;
    std::chrono::steady_clock::time_point m_processStart;
    double m_firstFrameSeconds = -1.0;
    std::vector<double> m_simulation, m_render, m_present;
    std::string m_line;
};

}  // namespace app
