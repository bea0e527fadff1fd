#pragma once

namespace app {

inline constexpr int kExitOk = 0;
// The platform could not give what the run needs (no rendering in this build).
inline constexpr int kExitUnavailable = 1;
// A bad flag, an unreadable file, a bad script line, a script step that cannot be carried out,
// levels that cannot be played.
inline constexpr int kExitBadInput = 2;
// A script's `until` condition did not hold in time.
inline constexpr int kExitTimedOut = 3;

}  // namespace app
