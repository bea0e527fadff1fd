#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls `work(i)` once for every i below `count`, on up to 8 threads (the calling one among them),
// and returns when every call has returned. For independent pieces of work at start, such as files
// to parse; `work` may not log or touch a scene, and must not throw.
void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
