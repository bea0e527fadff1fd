// The one symbol the executable looks up in the window module.
#include "BuildStamp.h"
#include "app/Presenter.h"
#include "app/WindowModule.h"
#include "engine/render/sdl/SdlRumble.h"

namespace {

std::unique_ptr<app::Screen> OpenScreen(const app::RunOptions& options) {
    return app::Presenter::Open(options);
}

}  // namespace

extern "C" {
extern const app::WindowModule couple_runner_window_module;
const app::WindowModule couple_runner_window_module{COUPLE_RUNNER_BUILD_STAMP, &OpenScreen,
                                                    &engine::OpenSdlRumble};
}
