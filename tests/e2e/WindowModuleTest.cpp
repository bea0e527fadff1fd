#include "RunnerProcess.h"

#include "BuildStamp.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kModuleFile = COUPLE_RUNNER_WINDOW_MODULE;

// Every shared object the dynamic loader mapped into the run, at start or later by dlopen, by file
// name, as LD_DEBUG=files reports them.
std::set<std::string> LoadedFiles(const e2e::RunResult& run) {
    std::set<std::string> files;
    for (const std::string& line : run.stderrLines) {
        const std::size_t at = line.find("file=");
        if (at == std::string::npos) continue;
        const std::size_t end = line.find_first_of(" \t", at);
        files.insert(fs::path(line.substr(at + 5, end - at - 5)).filename().string());
    }
    return files;
}

// The window, GL, fonts and what SDL brings with it for sound and displays.
bool IsDisplayLibrary(const std::string& file) {
    static const char* const kPrefixes[] = {
        "libSDL2", "libepoxy",   "libfontconfig", "libfreetype", "libGL",      "libEGL", "libX11",
        "libxcb",  "libwayland", "libpulse",      "libasound",   "libsndfile", "libdrm", "libgbm"};
    return file == kModuleFile.string() || std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                                                       [&](const char* p) { return file.rfind(p, 0) == 0; });
}

bool NoGlHere(const e2e::RunResult& run) {
    return run.exitCode == 1 && run.StderrContains("No window or GL context");
}

struct LoadCase {
    const char* name;
    const char* mode;
    bool showsPictures;
};

class WindowModuleLoad : public e2e::RunnerTest, public testing::WithParamInterface<LoadCase> {};

// A headless run maps none of the display libraries, not even later; a run that shows pictures gets
// them through the module. The offscreen row shows the check sees a library loaded by dlopen.
TEST_P(WindowModuleLoad, DisplayLibrariesAreMappedOnlyByRunsThatShowPictures) {
    const LoadCase& param = GetParam();
    WriteFile("play.txt", "frames 240\n");
    const auto run = Run(std::string(param.mode) + " --autoplay --script " + (Dir() / "play.txt").string() +
                             " --dump-state " + DumpFile().string(),
                         "env LD_DEBUG=files");
    if (!param.showsPictures || !NoGlHere(run)) {
        ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    }
    const std::set<std::string> files = LoadedFiles(run);
    ASSERT_TRUE(files.count("libstdc++.so.6")) << "the loader's report is read";
    std::set<std::string> display;
    std::copy_if(files.begin(), files.end(), std::inserter(display, display.end()), IsDisplayLibrary);
    if (param.showsPictures) {
        EXPECT_TRUE(display.count(kModuleFile.string()));
        EXPECT_TRUE(std::any_of(display.begin(), display.end(),
                                [](const std::string& f) { return f.rfind("libSDL2", 0) == 0; }));
    } else {
        EXPECT_TRUE(display.empty()) << "first: " << *display.begin();
        EXPECT_TRUE(ReadJson(DumpFile()).is_object()) << "the headless run played to its end";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, WindowModuleLoad,
                         testing::Values(LoadCase{"headless", "--headless", false},
                                         LoadCase{"offscreen", "--offscreen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file of a shared library this test process has mapped, as a real ELF object without the
// module's entry.
fs::path SomeOtherSharedLibrary() {
    Dl_info info{};
    void* cos = dlsym(RTLD_DEFAULT, "cos");
    return cos && dladdr(cos, &info) && info.dli_fname ? fs::path(info.dli_fname) : fs::path();
}

struct BrokenCase {
    const char* name;
    // What lies beside the copied executable under the module's name; empty: nothing.
    fs::path (*module)(const fs::path& folder);
    std::string reason;
};

class WindowModuleBroken : public e2e::RunnerTest, public testing::WithParamInterface<BrokenCase> {};

// Without a working module beside it the executable still plays headless, and a run that shows
// pictures stops at once with the module's path and why, as when no window can be made.
TEST_P(WindowModuleBroken, EndsRunsThatShowPicturesWithTheReasonAndLeavesHeadlessRunsAlone) {
    const BrokenCase& param = GetParam();
    const fs::path folder = Dir() / "alone";
    fs::create_directories(folder);
    const fs::path exe = folder / "couple-runner";
    fs::copy_file(std::getenv("COUPLE_RUNNER_EXE"), exe);
    const fs::path module = folder / kModuleFile;
    if (const fs::path source = param.module(folder); !source.empty()) {
        fs::copy_file(source, module);
    }
    // The working folder holds a good module; it must not be the one used.
    const fs::path good = fs::path(std::getenv("COUPLE_RUNNER_EXE")).parent_path() / kModuleFile;

    for (const char* mode : {"--offscreen", ""}) {
        SCOPED_TRACE(*mode ? mode : "window");
        const auto run = RunExecutable(exe, std::string(mode) + " --max-seconds 1",
                                       "cd '" + good.parent_path().string() + "' &&");
        EXPECT_EQ(run.exitCode, 1) << run.Stderr();
        EXPECT_TRUE(run.StderrContains("No window module: '" + module.string() + "'")) << run.Stderr();
        EXPECT_TRUE(run.StderrContains(param.reason)) << run.Stderr();
    }
    WriteFile("play.txt", "frames 60\n");
    const auto headless =
        RunExecutable(exe, "--headless --autoplay --script " + (Dir() / "play.txt").string());
    EXPECT_EQ(headless.exitCode, 0) << headless.Stderr();
}

fs::path Nothing(const fs::path&) {
    return {};
}
fs::path NotAnObject(const fs::path& folder) {
    std::ofstream(folder / "text") << "not a shared object\n";
    return folder / "text";
}
fs::path ALibraryWithoutTheEntry(const fs::path&) {
    return SomeOtherSharedLibrary();
}

// This build's stamp with its first character changed: what a module of another build carries.
std::string OtherStamp() {
    std::string stamp = COUPLE_RUNNER_BUILD_STAMP;
    stamp[0] = stamp[0] == '0' ? '1' : '0';
    return stamp;
}

// This build's module, but for its stamp, as though left from a build before the last edit.
fs::path AModuleOfAnotherBuild(const fs::path& folder) {
    const fs::path good = fs::path(std::getenv("COUPLE_RUNNER_EXE")).parent_path() / kModuleFile;
    std::ifstream in(good, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::string stamp = COUPLE_RUNNER_BUILD_STAMP;
    std::size_t found = 0;
    for (std::size_t at = bytes.find(stamp); at != std::string::npos;
         at = bytes.find(stamp, at + 1), ++found) {
        bytes.replace(at, stamp.size(), OtherStamp());
    }
    if (found == 0) {
        ADD_FAILURE() << "the module holds no stamp";
        return {};
    }
    std::ofstream(folder / "stale", std::ios::binary) << bytes;
    return folder / "stale";
}

INSTANTIATE_TEST_SUITE_P(Modules, WindowModuleBroken,
                         testing::Values(BrokenCase{"Missing", &Nothing, "cannot open shared object file"},
                                         BrokenCase{"NotAnObject", &NotAnObject, "cannot be loaded"},
                                         BrokenCase{"WithoutTheEntry", &ALibraryWithoutTheEntry,
                                                    "has no couple_runner_window_module"},
                                         BrokenCase{"OfAnotherBuild", &AModuleOfAnotherBuild,
                                                    "is from another build (its stamp " + OtherStamp() +
                                                        ", this executable's " COUPLE_RUNNER_BUILD_STAMP
                                                        ")"}),
                         [](const auto& info) { return std::string(info.param.name); });

class WindowModuleLink : public e2e::RunnerTest {};

// The module is found beside the file the executable really is, so a link to it elsewhere works.
TEST_F(WindowModuleLink, TheModuleIsFoundBesideTheExecutableTheLinkPointsTo) {
    const fs::path link = Dir() / "couple-runner";
    fs::create_symlink(fs::absolute(std::getenv("COUPLE_RUNNER_EXE")), link);
    WriteFile("one.txt", "frames 1\n");
    const auto run = RunExecutable(link, "--offscreen --script " + (Dir() / "one.txt").string());
    if (NoGlHere(run)) GTEST_SKIP() << "no GL here";
    EXPECT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_FALSE(run.StderrContains("No window module")) << run.Stderr();
}

}  // namespace
