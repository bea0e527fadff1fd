#include "engine/storage/Preferences.h"

#include <benchmark/benchmark.h>
#include <spdlog/fmt/fmt.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A store in its own folder under the system's temp folder, removed afterwards.
class BenchStore {
  public:
    BenchStore() : m_dir(std::filesystem::temp_directory_path() / fmt::format("prefs-bench-{}", getpid())) {
        std::filesystem::remove_all(m_dir);
        m_prefs = std::make_unique<engine::Preferences>(m_dir);
    }
    ~BenchStore() {
        m_prefs.reset();  // lets go of the file before the folder goes
        std::filesystem::remove_all(m_dir);
    }
    engine::Preferences& Prefs() { return *m_prefs; }

  private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Preferences> m_prefs;
};

// One frame that changes `changes` preferences and ends with the flush, as the engine runs it.
void FrameFlush(benchmark::State& state) {
    const auto changes = static_cast<int>(state.range(0));
    BenchStore store;
    engine::Preferences& prefs = store.Prefs();
    std::vector<std::string> keys;
    keys.reserve(changes);
    for (int i = 0; i < changes; ++i) keys.push_back(fmt::format("shopowned{}", i));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& key : keys) prefs.SetInt(key, value);
        prefs.Flush();
    }
    state.SetItemsProcessed(state.iterations() * changes);
    state.counters["persistent"] = prefs.IsPersistent() ? 1 : 0;
}
BENCHMARK(FrameFlush)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// A frame with nothing changed must cost next to nothing.
void FrameFlushUnchanged(benchmark::State& state) {
    BenchStore store;
    engine::Preferences& prefs = store.Prefs();
    prefs.SetInt("Level", 7);
    prefs.Flush();
    for (auto _ : state) {
        prefs.SetInt("Level", 7);
        prefs.Flush();
        benchmark::DoNotOptimize(prefs.GetInt("Level"));
    }
}
BENCHMARK(FrameFlushUnchanged);

}  // namespace
