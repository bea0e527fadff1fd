#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {

enum class HapticKind { Light, Medium, Heavy, Success, Warning, Failure };
constexpr std::array<HapticKind, 6> kHapticKinds = {HapticKind::Light,   HapticKind::Medium,
                                                    HapticKind::Heavy,   HapticKind::Success,
                                                    HapticKind::Warning, HapticKind::Failure};
const char* ToString(HapticKind kind);

// A device that can buzz (a phone's engine, a game pad's rumble).
class HapticDevice {
  public:
    virtual ~HapticDevice() = default;
    virtual void Pulse(HapticKind kind) = 0;
};

// The haptics package: plays one pulse of a kind and counts what it played.
class Haptics {
  public:
    explicit Haptics(std::unique_ptr<HapticDevice> device = nullptr) : m_device(std::move(device)) {}

    void Play(HapticKind kind);
    int Count(HapticKind kind) const { return m_counts[static_cast<std::size_t>(kind)]; }
    int Total() const;

  private:
    std::unique_ptr<HapticDevice> m_device;
    std::array<int, kHapticKinds.size()> m_counts{};
};

}  // namespace engine
