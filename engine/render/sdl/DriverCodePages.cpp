#include "engine/render/sdl/DriverCodePages.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

#ifdef __linux__

struct CodeRange {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

struct RangePages {
    std::size_t residentBytes = 0;
    bool written = false;  // some page no longer equals the file
};

bool IsDriverLibrary(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return name.starts_with("libLLVM") || name.starts_with("libgallium") ||
           name.find("_dri.so") != std::string_view::npos;
}

// The executable mappings of the driver's libraries, from /proc/self/maps (a line a mapping:
// range, permissions, offset, device, inode, path).
std::vector<CodeRange> ReadDriverCodeRanges() {
    std::vector<CodeRange> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t space = line.find(' ');
        const std::size_t slash = line.find('/');
        if (space == std::string::npos || slash == std::string::npos) continue;
        if (line.compare(space + 1, 4, "r-xp") != 0 || !IsDriverLibrary(line.substr(slash))) continue;
        const std::size_t dash = line.find('-');
        found.push_back({std::stoull(line.substr(0, dash), nullptr, 16),
                         std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16)});
    }
    return found;
}

// Found once the driver is loaded: its libraries stay to the end of the process, so the ranges hold.
std::vector<CodeRange> DriverCodeRanges() {
    static std::mutex mutex;
    static std::vector<CodeRange> ranges;
    std::lock_guard lock(mutex);
    if (ranges.empty()) ranges = ReadDriverCodeRanges();
    return ranges;
}

// From the kernel's page map, one 64-bit word a page: resident, swapped out, and whether the page
// is the file's own (a written page of a private file mapping is an anonymous copy).
constexpr std::uint64_t kPresent = 1ull << 63;
constexpr std::uint64_t kSwapped = 1ull << 62;
constexpr std::uint64_t kFilePage = 1ull << 61;

RangePages ReadPages(int pagemap, const CodeRange& range) {
    RangePages pages;
    const std::size_t pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<std::uint64_t> words(4096);
    for (std::uintptr_t page = range.start / pageSize; page < range.end / pageSize;) {
        const std::size_t count = std::min<std::size_t>(words.size(), range.end / pageSize - page);
        const ssize_t got = pread(pagemap, words.data(), count * sizeof(std::uint64_t),
                                  static_cast<off_t>(page * sizeof(std::uint64_t)));
        if (got <= 0) return {0, true};  // unknown: treated as written, so kept
        const std::size_t read = static_cast<std::size_t>(got) / sizeof(std::uint64_t);
        for (std::size_t i = 0; i < read; ++i) {
            if (words[i] & kPresent) pages.residentBytes += pageSize;
            if ((words[i] & kSwapped) || ((words[i] & kPresent) && !(words[i] & kFilePage)))
                pages.written = true;
        }
        page += read;
    }
    return pages;
}

// The pages of each range, read just for the driver's code rather than from /proc/self/smaps, whose
// report of every mapping of the process cost the kernel ~10 ms at each release.
template <typename Visit>
void ForEachDriverCodeRange(Visit visit) {
    const std::vector<CodeRange> ranges = DriverCodeRanges();
    if (ranges.empty()) return;
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return;
    for (const CodeRange& range : ranges) visit(range, ReadPages(pagemap, range));
    close(pagemap);
}

#endif

}  // namespace

std::size_t ResidentDriverCodeBytes() {
    std::size_t bytes = 0;
#ifdef __linux__
    ForEachDriverCodeRange([&](const CodeRange&, const RangePages& pages) { bytes += pages.residentBytes; });
#endif
    return bytes;
}

std::size_t ReleaseDriverCodePages() {
    std::size_t released = 0;
#ifdef __linux__
    ForEachDriverCodeRange([&](const CodeRange& range, const RangePages& pages) {
        if (pages.residentBytes == 0 || pages.written) return;
        // A private file mapping that was never written reads the file again on the next touch.
        if (madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED) == 0)
            released += pages.residentBytes;
    });
#endif
    return released;
}

}  // namespace engine
