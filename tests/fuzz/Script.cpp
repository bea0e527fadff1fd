// An input script as the executable reads it before a run.
#include "app/Script.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)app::ParseScript(fuzz::Text(data, size));
    return 0;
}
