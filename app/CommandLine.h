#pragma once

#include "app/RunOptions.h"

#include <optional>

namespace app {

struct CommandLineResult {
    std::optional<RunOptions> options;  // empty: stop with exitCode (help shown, or bad input reported)
    int exitCode = 0;
};

// Reads the command line and checks that every file and folder it names can be used. A problem is
// reported on one error line naming the flag, with exit code 2.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);

// $XDG_DATA_HOME/couple-runner, else ~/.local/share/couple-runner.
std::filesystem::path DefaultDataDir();

}  // namespace app
