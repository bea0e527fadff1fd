#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzz target shares: the bytes as text, and a quiet log (the readers explain each
// refusal in a line; printing millions of them would only slow the search down).
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline int QuietLog() {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return fuzz::QuietLog();
}
