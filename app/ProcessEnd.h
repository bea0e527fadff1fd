#pragma once

namespace app {

// Called once the run is over and only its teardown is left: from then on, what C++ code deletes
// is not handed back to the heap block by block (most of a short process's teardown) but left for
// the system to take back, all at once, when the process exits. Destructors still run, so every
// file is flushed and closed and every component hears OnDisable and OnDestroy as before. Builds
// that check for leaks or races free everything to the end, and there this does nothing.
void LeaveTheHeapToTheSystem();

}  // namespace app
