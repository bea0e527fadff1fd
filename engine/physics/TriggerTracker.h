#pragma once

#include <cstdint>
#include <vector>

class btCollisionWorld;

namespace engine {

struct ColliderSlot;

// Keeps the set of touching trigger pairs from one fixed step to the next and reports what
// changed: exits, then enters, each in the order in which the colliders joined the world.
class TriggerTracker {
  public:
    // Finds the pairs touching now (exact shapes, not the broadphase's boxes) and reports.
    void Update(btCollisionWorld& world);
    // Drops the collider's pairs without an exit (it was disabled or deactivated).
    void Forget(const ColliderSlot& slot);

  private:
    struct Pair {
        std::uint64_t first;  // the lower joining order
        std::uint64_t second;
        ColliderSlot* a;  // joined first
        ColliderSlot* b;
        bool operator<(const Pair& other) const {
            return first != other.first ? first < other.first : second < other.second;
        }
        bool operator==(const Pair& other) const { return first == other.first && second == other.second; }
    };
    struct Change {
        Pair pair;
        bool enter;
    };

    void FindTouching(btCollisionWorld& world);
    void Report();

    std::vector<Pair> m_touching;  // sorted
    std::vector<Pair> m_found;
    std::vector<Change> m_changes;
};

}  // namespace engine
