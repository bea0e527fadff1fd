#pragma once

#include <cstdint>
#include <unordered_set>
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
    // Drops the collider's pairs without an exit (it was disabled or deactivated), before the
    // next pass compares: a level's colliders go by the thousand, and the pairs are gone through
    // once for all of them.
    void Forget(const ColliderSlot& slot);
    // The number of the next Update. A collider placed anew in the query world is marked with it:
    // pairs of colliders that have not moved since the last pass keep the answer they had.
    std::uint64_t Pass() const { return m_pass; }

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
    void DropForgotten();
    void Report();

    std::vector<Pair> m_touching;  // sorted
    std::vector<Pair> m_found;
    std::vector<Change> m_changes;
    // Compared by address only: a slot may be gone by the time its pairs are dropped.
    std::unordered_set<const ColliderSlot*> m_forgotten;
    std::uint64_t m_pass = 1;
};

}  // namespace engine
