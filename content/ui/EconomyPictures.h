#pragma once

#include <string>
#include <vector>

namespace engine {
class BitmapLibrary;
}

namespace content {

// The shops' and upgrade buttons' pictures: a money stack per upgrade level, the
// rewarded-ad mark, the lock and the tick.
struct EconomyPictures {
    static constexpr int kStackLevels = 12;
    static constexpr const char* kAd = "ad_play";
    static constexpr const char* kLock = "lock";
    static constexpr const char* kTick = "tick";

    // "money_stack_1" ... one name per upgrade level, smallest first.
    static std::vector<std::string> StackNames();
    static void Add(engine::BitmapLibrary& library);
};

}  // namespace content
