#include "engine/render/sdl/DriverCodePages.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine {
namespace {

struct CodeMapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::size_t residentBytes = 0;
    std::size_t writtenBytes = 0;  // pages that no longer equal the file
};

bool IsDriverLibrary(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.starts_with("libLLVM") || name.starts_with("libgallium") ||
           name.find("_dri.so") != std::string_view::npos;
}

// The executable mappings of the driver's libraries, from /proc/self/smaps.
std::vector<CodeMapping> DriverCodeMappings() {
    std::vector<CodeMapping> found;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inDriverCode = false;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        const std::size_t dash = first.find('-');
        if (dash != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode, path;
            fields >> permissions >> offset >> device >> inode >> path;
            inDriverCode = permissions == "r-xp" && IsDriverLibrary(path);
            if (inDriverCode) {
                found.push_back({std::stoull(first.substr(0, dash), nullptr, 16),
                                 std::stoull(first.substr(dash + 1), nullptr, 16), 0, 0});
            }
            continue;
        }
        if (!inDriverCode) continue;
        std::size_t kilobytes = 0;
        fields >> kilobytes;
        if (first == "Rss:") found.back().residentBytes = kilobytes * 1024;
        if (first == "Private_Dirty:" || first == "Shared_Dirty:")
            found.back().writtenBytes += kilobytes * 1024;
    }
    return found;
}

}  // namespace

std::size_t ResidentDriverCodeBytes() {
    std::size_t bytes = 0;
    for (const CodeMapping& mapping : DriverCodeMappings()) bytes += mapping.residentBytes;
    return bytes;
}

std::size_t ReleaseDriverCodePages() {
#ifdef __linux__
    std::size_t released = 0;
    for (const CodeMapping& mapping : DriverCodeMappings()) {
        if (mapping.residentBytes == 0 || mapping.writtenBytes > 0) continue;
        // A private file mapping that was never written reads the file again on the next touch.
        if (madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0)
            released += mapping.residentBytes;
    }
    return released;
#else
    return 0;
#endif
}

}  // namespace engine
