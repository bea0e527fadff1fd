/*
 * Counts pulses by kind and passes each on to the device, if there is one.
 */
#include "engine/services/Haptics.h"

#include <numeric>

namespace engine {

const char* ToString(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light:
            return "light";
        case HapticKind::Medium:
            return "medium";
        case HapticKind::Heavy:
            return "heavy";
        case HapticKind::Success:
            return "success";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::Failure:
            return "failure";
    }
    return "light";
}

void Haptics::Play(HapticKind kind) {
    // The enumerator's value is the index, and the array takes its size from kHapticKinds. A new
    // kind must be added to that list too, or this writes past the end.
    ++m_counts[static_cast<std::size_t>(kind)];
    if (m_device) m_device->Pulse(kind);
}

int Haptics::Total() const {
    return std::accumulate(m_counts.begin(), m_counts.end(), 0);
}

}  // namespace engine
