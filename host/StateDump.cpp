/*
 * Collects JSON values from callbacks stored by key and writes them to a file as one object. A
 * callback runs when a Build wants its key, so the dump shows the values of that moment and not
 * those of registration. AddFrameKeys and AddPreferenceKeys register lambdas that hold references
 * to the scene, its clock and the preferences, so these must outlive the last Build or Write.
 */
#include "host/StateDump.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"

#include <unistd.h>

#include <fstream>

namespace host {

void StateDump::Add(std::string key, Provider provider) {
    m_providers[std::move(key)] = std::move(provider);
}

nlohmann::json StateDump::Build() const {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [key, provider] : m_providers) state[key] = provider();
    return state;
}

nlohmann::json StateDump::Build(const std::vector<std::string>& keys) const {
    nlohmann::json state = nlohmann::json::object();
    for (const std::string& key : keys) {
        // A key without a provider is left out of the result, not set to null.
        if (const auto found = m_providers.find(key); found != m_providers.end())
            state[key] = found->second();
    }
    return state;
}

bool StateDump::Write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    out << Build().dump(2) << '\n';
    // Closing flushes the buffer, so an error that shows up only then, such as a full disk, is
    // still seen by the test below. A failed open ends there too, as writing to a failed stream
    // does nothing.
    out.close();
    if (!out) {
        engine::Log::Error("Cannot write the state dump to {}", file.string());
        return false;
    }
    return true;
}

namespace {

// Linux keeps the resident page count as the second field of /proc/self/statm.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = -1;
    if (!(statm >> pages >> resident)) return -1;
    // With pages of 4096 bytes the factor is 4, so 2500 resident pages give 10000.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

int ObjectsUnder(const engine::Transform& transform) {
    // The transform itself is not counted: two children, one of them with a child of its own, give
    // 2 + 1 + 0 = 3.
    int count = transform.ChildCount();
    for (int i = 0; i < transform.ChildCount(); ++i) count += ObjectsUnder(transform.GetChild(i));
    return count;
}

}  // namespace

void AddFrameKeys(StateDump& dump, engine::Scene& scene) {
    constexpr std::size_t kLogLines = 200;
    const engine::Clock& clock = scene.GetClock();
    dump.Add("time", [&clock] { return clock.Time(); });
    dump.Add("frame", [&clock] { return clock.FrameCount(); });
    dump.Add("realTime", [&clock] { return clock.RealTime(); });
    dump.Add("timeScale", [&clock] { return clock.TimeScale(); });
    dump.Add("log", [] { return engine::Log::RecentLines(kLogLines); });
    dump.Add("process", [&scene] {
        return nlohmann::json{{"rssKB", ResidentKilobytes()},
                              {"objects", ObjectsUnder(scene.HiddenRoot().GetTransform())},
                              {"tweens", scene.Tweens().ActiveCount()},
                              {"sequences", scene.Sequences().RunningCount()},
                              {"errorLines", engine::Log::ErrorCount()}};
    });
}

void AddPreferenceKeys(StateDump& dump, const engine::Preferences& prefs) {
    dump.Add("prefs", [&prefs] {
        nlohmann::json values = nlohmann::json::object();
        for (const auto& entry : prefs.Values()) {
            const std::string& key = entry.first;
            // The generic lambda stores each alternative under its own type, so an integer stays a
            // JSON number and a string stays a string.
            std::visit([&values, &key](const auto& v) { values[key] = v; }, entry.second);
        }
        return values;
    });
}

}  // namespace host
