/*
 * Reads memory size and processor speed from the kernel's text files under the two given roots,
 * and names the platform.
 */
#include "engine/services/DeviceInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

// "MemTotal:  16318020 kB" in meminfo.
int MemoryMB(const std::filesystem::path& meminfo) {
    std::ifstream in(meminfo);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        // Skips the nine characters of "MemTotal:"; the stream then skips the padding. 16318020 kB
        // gives 15935 MB, as the division drops the remainder.
        std::istringstream fields(line.substr(9));
        long long kilobytes = 0;
        if (fields >> kilobytes && kilobytes > 0) return static_cast<int>(kilobytes / 1024);
    }
    return 0;
}

// The fastest core's top frequency, as a phone's figure is; cpuinfo's current "cpu MHz" where the
// kernel gives no frequency scaling (virtual machines).
int FrequencyMHz(const std::filesystem::path& procRoot, const std::filesystem::path& sysRoot) {
    long long fastest = 0;
    std::error_code error;
    // With the error argument a missing directory gives an empty loop instead of an exception.
    // Entries without a cpufreq file fail the read below and are passed over.
    for (const auto& cpu : std::filesystem::directory_iterator(sysRoot / "devices/system/cpu", error)) {
        std::ifstream in(cpu.path() / "cpufreq/cpuinfo_max_freq");
        long long kilohertz = 0;
        // The kernel gives kilohertz: 3600000 becomes 3600.
        if (in >> kilohertz) fastest = std::max(fastest, kilohertz / 1000);
    }
    if (fastest > 0) return static_cast<int>(fastest);
    std::ifstream in(procRoot / "cpuinfo");
    double mhz = 0.0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        // std::from_chars skips no leading blanks, so the start must be the first digit after the
        // colon. A line with no colon or no value yields npos and is skipped.
        const auto start = line.find_first_not_of(" \t:", line.find(':'));
        if (start == std::string::npos) continue;
        double value = 0.0;
        // Text that does not parse leaves the value at 0, which cannot raise the maximum.
        std::from_chars(line.data() + start, line.data() + line.size(), value);
        mhz = std::max(mhz, value);
    }
    return static_cast<int>(std::lround(mhz));
}

}  // namespace

std::string_view ToString(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android ? "android" : "desktop";
}

DeviceInfo DeviceInfo::OfThisMachine(const std::filesystem::path& procRoot,
                                     const std::filesystem::path& sysRoot) {
    return {MemoryMB(procRoot / "meminfo"), FrequencyMHz(procRoot, sysRoot), RuntimePlatform::Desktop};
}

}  // namespace engine
