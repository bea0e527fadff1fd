#include "engine/render/sdl/DriverCodePages.h"
#include "engine/render/sdl/Window.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Mapping {
    std::uintptr_t start = 0;
    std::string path;
};

// The GL driver's code as the kernel lists it: LLVM's and the DRI driver's executable mappings.
std::vector<Mapping> DriverCode() {
    std::vector<Mapping> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        if (permissions != "r-xp") continue;
        if (path.find("libLLVM") == std::string::npos && path.find("_dri.so") == std::string::npos) continue;
        found.push_back({std::stoull(range.substr(0, range.find('-')), nullptr, 16), path});
    }
    return found;
}

// Kilobytes of one smaps field ("Rss", "Private_Dirty") of the mapping that starts at `start`.
std::size_t SmapsKb(std::uintptr_t start, const std::string& field) {
    std::ifstream smaps("/proc/self/smaps");
    bool inMapping = false;
    for (std::string line; std::getline(smaps, line);) {
        const std::size_t dash = line.find('-');
        if (dash != std::string::npos && line.find(':') > dash && line.find(' ') > dash) {
            inMapping = std::stoull(line.substr(0, dash), nullptr, 16) == start;
        } else if (inMapping && line.rfind(field + ":", 0) == 0) {
            return std::stoull(line.substr(field.size() + 1));
        }
    }
    return 0;
}

// A page of the driver's code written since it was loaded (a debugger's breakpoint, say) is no
// longer the file's: giving the pages back must keep that mapping whole, or the write is lost,
// while the driver's other code is still given back.
TEST(DriverCodePages, AMappingWithAWrittenPageIsKeptWholeAndTheOthersAreGivenBack) {
    const auto window = engine::Window::Create({.title = "test", .size = {64, 64}, .offscreen = true});
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context from SDL's offscreen driver";
    const std::vector<Mapping> code = DriverCode();
    if (code.empty()) GTEST_SKIP() << "this GL driver has no code of its own in the process";

    const Mapping& written = code.front();
    auto* page = reinterpret_cast<volatile unsigned char*>(written.start);
    const long pageSize = sysconf(_SC_PAGESIZE);
    ASSERT_EQ(mprotect(const_cast<unsigned char*>(page), pageSize, PROT_READ | PROT_WRITE | PROT_EXEC), 0);
    *page = *page;  // the same byte: the code is unchanged, the page is a private copy now
    ASSERT_EQ(mprotect(const_cast<unsigned char*>(page), pageSize, PROT_READ | PROT_EXEC), 0);
    ASSERT_GT(SmapsKb(written.start, "Private_Dirty"), 0u) << written.path;
    std::vector<std::size_t> before;
    for (const Mapping& mapping : code) before.push_back(SmapsKb(mapping.start, "Rss"));

    engine::ReleaseDriverCodePages();
    EXPECT_GT(SmapsKb(written.start, "Private_Dirty"), 0u)
        << "the written page was dropped: " << written.path;
    EXPECT_GE(SmapsKb(written.start, "Rss"), before[0]) << written.path;
    for (std::size_t i = 1; i < code.size(); ++i) {
        if (before[i] == 0) continue;
        EXPECT_LT(SmapsKb(code[i].start, "Rss"), before[i]) << "given back: " << code[i].path;
    }
}

}  // namespace
