// A level description as the level generator reads it, and the level it builds from one that parses.
#include "fuzz/FuzzInput.h"
#include "tools/levelgen/DescriptionParser.h"
#include "tools/levelgen/LevelBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto description = levelgen::ParseLevelDescription(fuzz::Text(data, size), "fuzz.level");
    if (!description) return 0;
    (void)levelgen::BuildLevel(*description);
    return 0;
}
