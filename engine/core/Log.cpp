/*
 * Routes each log line through one spdlog logger to two sinks: the coloured stderr console and a
 * history sink that also feeds the attached LogCapture objects. The logger, the sinks and the
 * error counter live in one LogState, built on first use. A capture attaches itself when
 * constructed and detaches when destroyed, and in between it receives lines on whichever thread
 * logs them. The history sink's mutex guards the history and the list of captures, while each
 * capture guards its own lines.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

constexpr std::size_t kHistorySize = 1000;

// Keeps the recent lines for the state dump and hands every line to the live captures.
class HistorySink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    // Clamping to the stored size keeps the start iterator in range: asking for 50 when 3 lines
    // are held returns those 3.
    std::vector<std::string> Recent(std::size_t count) {
        std::lock_guard lock(mutex_);
        const std::size_t n = std::min(count, m_history.size());
        return {m_history.end() - static_cast<std::ptrdiff_t>(n), m_history.end()};
    }
    void Attach(LogCapture* capture) {
        std::lock_guard lock(mutex_);
        m_captures.push_back(capture);
    }
    void Detach(LogCapture* capture) {
        std::lock_guard lock(mutex_);
        std::erase(m_captures, capture);
    }

  protected:
    // spdlog's base_sink calls this with mutex_ already held, so it must not lock it again, and
    // Append must not log. The payload is the bare text; the level prefix belongs to the console's
    // pattern.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::string line(msg.payload.begin(), msg.payload.end());
        for (LogCapture* capture : m_captures) capture->Append(line);
        m_history.push_back(std::move(line));
        if (m_history.size() > kHistorySize) m_history.pop_front();
    }
    void flush_() override {}

  private:
    std::deque<std::string> m_history;
    std::vector<LogCapture*> m_captures;
};

struct LogState {
    std::shared_ptr<HistorySink> history = std::make_shared<HistorySink>();
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::atomic<std::size_t> errors{0};

    LogState() {
        logger = std::make_shared<spdlog::logger>("game", spdlog::sinks_init_list{console, history});
        logger->set_level(spdlog::level::info);
        console->set_pattern("[%l] %v");
    }
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    auto& logger = *State().logger;
    switch (level) {
        case Level::Info:
            // With a single argument spdlog logs the text as it is, so braces in an already
            // formatted line are not read as placeholders.
            logger.info(text);
            break;
        case Level::Warning:
            logger.warn(text);
            break;
        case Level::Error:
            ++State().errors;
            logger.error(text);
            break;
    }
}

std::string Log::Quote(std::string_view input) {
    constexpr std::size_t kLimit = 200;
    if (input.size() <= kLimit) return std::string(input);
    // The byte at `cut` is the first one dropped. If a three-byte character fills bytes 199 to
    // 201, byte 200 is a continuation, so cut moves to 199 and the whole character goes.
    std::size_t cut = kLimit;
    // Never split a UTF-8 sequence: back off over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... ({} bytes)", input.substr(0, cut), input.size());
}

std::size_t Log::ErrorCount() {
    return State().errors;
}

std::vector<std::string> Log::RecentLines(std::size_t count) {
    return State().history->Recent(count);
}

void Log::SetConsoleEnabled(bool enabled) {
    // Only the console sink changes level; history, captures and the error count go on as before.
    State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

LogCapture::LogCapture() {
    State().history->Attach(this);
}

LogCapture::~LogCapture() {
    // Detach waits for the sink's mutex, so no Append is still running on this capture when its
    // members are destroyed.
    State().history->Detach(this);
}

void LogCapture::Append(const std::string& line) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(line);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

std::size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace engine
