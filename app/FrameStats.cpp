/*
 * Collects what each frame cost, writes it as a JSON line and condenses the run into percentiles.
 * Open creates the file, Add streams a line per frame and also keeps the times in vectors, and
 * Finish flushes the file and logs the Summary made from those vectors, so memory grows with the
 * length of the run. Times stay in seconds until they are printed as milliseconds.
 */
#include "app/FrameStats.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace app {
namespace {

constexpr double kMs = 1000.0;

// Milliseconds to the microsecond, which is as fine as the clock reads are worth.
double Ms(double seconds) {
    // Rounds whole microseconds, then scales: 0.0123456 s becomes 12346 and then 12.346.
    return std::round(seconds * 1e6) / 1e3;
}

std::string Spread(const char* name, const std::vector<double>& seconds) {
    // For an empty vector max_element returns the end, which must not be dereferenced.
    const auto max = seconds.empty() ? 0.0 : *std::max_element(seconds.begin(), seconds.end());
    return fmt::format("{} p50 {:.3f} p99 {:.3f} max {:.3f}", name, Percentile(seconds, 50) * kMs,
                       Percentile(seconds, 99) * kMs, max * kMs);
}

}  // namespace

// Takes a copy because it sorts; the caller's values keep their frame order.
double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // With 10 values, percent 50 gives rank 5 and index 4, and 99 gives rank 10 and index 9, the
    // largest. Percent 0 gives rank 0, which is raised to 1 below.
    const double rank =
        std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
    const std::size_t index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

std::unique_ptr<FrameStats> FrameStats::Open(const std::filesystem::path& file, bool rendering,
                                             std::chrono::steady_clock::time_point processStart) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        engine::Log::Error("--frame-stats: cannot write {}", file.string());
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<FrameStats>(new FrameStats(std::move(out), rendering, processStart));
}

FrameStats::FrameStats(std::ofstream out, bool rendering, std::chrono::steady_clock::time_point processStart)
    : m_out(std::move(out)), m_rendering(rendering), m_processStart(processStart) {}

void FrameStats::Add(std::int64_t frame, const FrameTimes& times) {
    // A negative value means no frame has been added yet, so the time is taken once.
    if (m_firstFrameSeconds < 0.0) {
        m_firstFrameSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_processStart).count();
    }
    m_simulation.push_back(times.simulation);
    // Formatted by hand: building a JSON object a frame cost more than the frame loop around it.
    m_line.clear();
    auto out = std::back_inserter(m_line);
    fmt::format_to(out, "{{\"frame\":{}", frame);
    if (m_rendering) {
        m_render.push_back(times.render);
        m_present.push_back(times.present);
        fmt::format_to(out, ",\"present_ms\":{},\"render_ms\":{}", Ms(times.present), Ms(times.render));
    }
    fmt::format_to(out, ",\"simulation_ms\":{}}}\n", Ms(times.simulation));
    m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
}

std::string FrameStats::Summary() const {
    std::string text = fmt::format("Frame stats over {} frames, ms: {}", m_simulation.size(),
                                   Spread("simulation", m_simulation));
    if (m_rendering) text += "; " + Spread("render", m_render) + "; " + Spread("present", m_present);
    // Without any frame the -1 marker is shown as 0.
    text += fmt::format("; first frame done {:.1f} ms after start", std::max(m_firstFrameSeconds, 0.0) * kMs);
    return text;
}

void FrameStats::Finish() {
    m_out.flush();
    engine::Log::Info("{}", Summary());
}

}  // namespace app
