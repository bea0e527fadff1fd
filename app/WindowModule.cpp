#include "app/WindowModule.h"

#include "BuildStamp.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app {
namespace {

// Beside the running executable, whatever the working folder or the environment say.
std::filesystem::path ModulePath(std::error_code& ec) {
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path() / COUPLE_RUNNER_WINDOW_MODULE;
}

// A module of an older layout has no stamp where this one looks, only bytes of something else.
std::string_view Printable(std::string_view stamp) {
    const bool text = !stamp.empty() && std::all_of(stamp.begin(), stamp.end(),
                                                    [](unsigned char c) { return std::isprint(c) != 0; });
    return text ? stamp : "none";
}

const WindowModule* Load() {
    std::error_code ec;
    const std::filesystem::path path = ModulePath(ec);
    if (ec) {
        engine::Log::Error("No window module: the executable's folder is unknown ({}); run with --headless",
                           ec.message());
        return nullptr;
    }
    // Every symbol bound now: a module that does not fit this executable fails here, not mid-run.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        engine::Log::Error("No window module: '{}' cannot be loaded ({}); run with --headless", path.string(),
                           dlerror());
        return nullptr;
    }
    const auto* module = static_cast<const WindowModule*>(dlsym(handle, kWindowModuleSymbol));
    if (!module) {
        engine::Log::Error("No window module: '{}' has no {}; run with --headless", path.string(),
                           kWindowModuleSymbol);
        dlclose(handle);
        return nullptr;
    }
    // Symbols alone do not tell a module of another build: the types it shares may have changed.
    const std::string_view ours = COUPLE_RUNNER_BUILD_STAMP;
    const std::string_view theirs(module->buildStamp, strnlen(module->buildStamp, kBuildStampSize));
    if (theirs != ours) {
        engine::Log::Error(
            "No window module: '{}' is from another build (its stamp {}, this executable's {}); run with "
            "--headless",
            path.string(), Printable(theirs), ours);
        dlclose(handle);
        return nullptr;
    }
    return module;
}

}  // namespace

const WindowModule* LoadWindowModule() {
    static const WindowModule* const module = Load();
    return module;
}

}  // namespace app
