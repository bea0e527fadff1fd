#include "engine/core/Log.h"

int main() {
    engine::Log::Info("couple-runner starting");
    return 0;
}
