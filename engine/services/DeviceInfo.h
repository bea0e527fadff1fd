#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

enum class RuntimePlatform { Desktop, Android };

std::string_view ToString(RuntimePlatform platform);

// What the game may ask of the device it runs on.
struct DeviceInfo {
    int systemMemoryMB = 0;
    int processorFrequencyMHz = 0;
    RuntimePlatform platform = RuntimePlatform::Desktop;

    // This machine's figures from the kernel (`procRoot` is /proc, `sysRoot` /sys, apart for tests); a figure
    // that cannot be read is 0.
    static DeviceInfo OfThisMachine(const std::filesystem::path& procRoot = "/proc",
                                    const std::filesystem::path& sysRoot = "/sys");
};

}  // namespace engine
