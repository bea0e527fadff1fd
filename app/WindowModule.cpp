#include "app/WindowModule.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace app {
namespace {

// Beside the running executable, whatever the working folder or the environment say.
std::filesystem::path ModulePath(std::error_code& ec) {
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path() / COUPLE_RUNNER_WINDOW_MODULE;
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
    }
    return module;
}

}  // namespace

const WindowModule* LoadWindowModule() {
    static const WindowModule* const module = Load();
    return module;
}

}  // namespace app
