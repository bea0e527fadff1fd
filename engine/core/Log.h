#pragma once

#include <spdlog/fmt/fmt.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The game's log. Lines go to stderr and to a bounded in-memory history that the
// state dump and tests read.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// At most the first 200 characters of outside input, marked when cut, for an error line to quote.
std::string Quote(std::string_view input);

// How many error lines the process has logged.
std::size_t ErrorCount();

// The most recent lines, oldest first, at most `count`.
std::vector<std::string> RecentLines(std::size_t count);

// Silences the console (tests that expect errors, headless runs that only dump).
void SetConsoleEnabled(bool enabled);

}  // namespace Log

// Collects every line logged while it lives; tests assert on what the game said.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear();

    // Called by the log for every line while the capture lives.
    void Append(const std::string& line);

  private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace engine
