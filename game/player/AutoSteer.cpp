#include "game/player/AutoSteer.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/collectables/CivilCollectable.h"
#include "game/collectables/CollectableBase.h"
#include "game/collectables/MathCollectable.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace game {
namespace {

// A hit also stops the couple for a moment; worth avoiding even with empty hands.
constexpr float kHitDelay = 25.0f;
constexpr float kStep = 0.1f;

float Loss(int amount, int money) {
    return -static_cast<float>(std::min(amount, money)) - kHitDelay;
}

// In float throughout: the gate's operands are level data and may sit at the ends of the int range.
// Operands that the gate itself refuses change nothing (MathColOperation).
float GateWorth(const MathColData& gate, int money) {
    switch (gate.colType) {
        case MathColType::inc:
            return gate.val >= 0 ? static_cast<float>(gate.val) : 0.0f;
        case MathColType::dec:
            return gate.val >= 0 ? -static_cast<float>(std::min(gate.val, money)) : 0.0f;
        case MathColType::mult:
            return gate.val > 0 ? static_cast<float>(money) * (static_cast<float>(gate.val) - 1.0f) : 0.0f;
        case MathColType::div:
            return gate.val > 0 ? -static_cast<float>(money / gate.val) : 0.0f;
        case MathColType::random: {
            const float mean = (static_cast<float>(gate.val) + static_cast<float>(gate.val2) - 1.0f) * 0.5f;
            return gate.val >= 0 ? mean : -std::min(std::abs(mean), static_cast<float>(money));
        }
    }
    return 0.0f;
}

struct Ahead {
    float x;          // across, in the group's space
    float halfWidth;  // of its trigger
    float weight;     // nearer counts more
    float worth[2];   // for characters 0 and 1
};

float HalfWidth(const CollectableBase& collectable) {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(collectable.col);
    if (!box) return 0.5f;
    return 0.5f * box->Size().x * std::abs(box->GetTransform().LossyScale().x);
}

// How far across from the object's middle a character still touches it: losses are kept at a berth.
float Limit(const Ahead& a, int i) {
    return a.worth[i] < 0.0f ? a.halfWidth + AutoSteer::kReach + AutoSteer::kBerth
                             : a.halfWidth + AutoSteer::kReach;
}

// What touching the object at `offset` from its middle adds to the character's score: gains count
// more the nearer it runs to the middle; losses count wherever they touch.
float Term(const Ahead& a, int i, float offset) {
    if (a.worth[i] < 0.0f) return a.weight * a.worth[i];
    const float reach = a.halfWidth + AutoSteer::kReach;
    return a.weight * a.worth[i] * (0.75f + 0.25f * (1.0f - offset / reach));
}

float Score(const std::vector<Ahead>& ahead, float x0, float x1) {
    float score = 0.0f;
    for (const Ahead& a : ahead) {
        const float xs[2] = {x0, x1};
        for (int i = 0; i < 2; ++i) {
            const float offset = std::abs(xs[i] - a.x);
            if (offset < Limit(a, i)) score += Term(a, i, offset);
        }
    }
    return score;
}

// The couple placed for one steer: character 0 at x[0], character 1 at x[1].
struct Placement {
    float steer;
    float x[2];
};

// std::partition_point over the indices [0, count) of a predicate true for a prefix, begun at
// `guess` and widened by doubling: a guess near the answer costs a few looks rather than a halving
// of the whole range.
template <typename Predicate>
std::size_t PartitionPointFrom(std::size_t count, std::size_t guess, Predicate holds) {
    std::size_t low = 0;  // the answer lies in [low, high]
    std::size_t high = count;
    std::size_t step = 1;
    if (guess < count && holds(guess)) {
        for (low = guess + 1; low < count; step *= 2) {
            const std::size_t probe = std::min(low + step, count) - 1;
            if (!holds(probe)) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
    } else {
        for (high = std::min(guess, count); high > 0; step *= 2) {
            const std::size_t probe = high > step ? high - step : 0;
            if (holds(probe)) {
                low = probe + 1;
                break;
            }
            high = probe;
        }
    }
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (holds(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// Score of every placement, each the sum of the same terms in the same order as Score adds them,
// but each object is met only by the placements that touch it. Character 0's place never grows
// with the steer and character 1's never shrinks, so those that touch an object are one run of
// placements. Its ends are looked for first where the unclamped places would put them: `start`
// holds where the characters stand, and placement k steers by about the first steer + k steps.
std::vector<float> Scores(const std::vector<Ahead>& ahead, const std::vector<Placement>& placements,
                          const float (&start)[2], float step) {
    std::vector<float> scores(placements.size(), 0.0f);
    if (placements.empty()) return scores;
    const std::size_t count = placements.size();
    const float firstSteer = placements.front().steer;
    // The placement a steer of `steer` would be, kept within the list; 0 for what is not a number.
    const auto near = [&](float steer) {
        const float k = std::ceil((steer - firstSteer) / step);
        return k > 0.0f ? static_cast<std::size_t>(std::min(k, static_cast<float>(count))) : std::size_t{0};
    };
    for (const Ahead& a : ahead) {
        for (int i = 0; i < 2; ++i) {
            if (a.worth[i] == 0.0f) continue;  // adds nothing wherever it is met
            const float limit = Limit(a, i);
            const auto across = [&](std::size_t k) { return placements[k].x[i] - a.x; };
            // Character 0's offsets fall along the placements, character 1's rise.
            std::size_t first = 0, last = 0;
            if (i == 0) {
                first = PartitionPointFrom(count, near(start[0] - a.x - limit),
                                           [&](std::size_t k) { return across(k) >= limit; });
                last = PartitionPointFrom(count, near(start[0] - a.x + limit),
                                          [&](std::size_t k) { return across(k) > -limit; });
            } else {
                first = PartitionPointFrom(count, near(a.x - limit - start[1]),
                                           [&](std::size_t k) { return across(k) <= -limit; });
                last = PartitionPointFrom(count, near(a.x + limit - start[1]),
                                          [&](std::size_t k) { return across(k) < limit; });
            }
            for (std::size_t k = first; k < last; ++k) scores[k] += Term(a, i, std::abs(across(k)));
        }
    }
    return scores;
}

}  // namespace

float AutoSteer::Worth(const CollectableBase& collectable, const Character& character) {
    if (!collectable.data) return 0.0f;
    const bool thief = character.cType == CharacterStat::bad;
    const int money = character.money;
    switch (collectable.data->type) {
        case CollectableType::guard:
            return thief ? Loss(100, money) : 100.0f;
        case CollectableType::bankcase:
            return thief ? 400.0f : Loss(100, money);
        case CollectableType::civil:
            if (const auto* civil = dynamic_cast<const CivilCollectable*>(&collectable))
                return static_cast<float>(civil->money);
            return 0.0f;
        case CollectableType::bag:
            return thief ? 50.0f : 0.0f;
        case CollectableType::money:
            if (const auto* pickUp = dynamic_cast<const MoneyCollectable*>(&collectable)) {
                return static_cast<float>(pickUp->moneyIncrement);
            }
            return 0.0f;
        case CollectableType::math:
            if (const auto* gate = dynamic_cast<const MathCollectable*>(&collectable);
                gate && gate->colData) {
                return GateWorth(*gate->colData, money);
            }
            return 0.0f;
        case CollectableType::staticmoney:
            if (const auto* pile = dynamic_cast<const StaticMoneyCollectable*>(&collectable)) {
                return static_cast<float>(pile->moneyToGive);
            }
            return 0.0f;
        case CollectableType::boxobstacle:
            return Loss(100, money);
    }
    return 0.0f;
}

float AutoSteer::Drag(const PlayerController& player, const engine::Scene& scene) {
    const PlayerMovement* movement = player.PlayerMovement;
    if (!movement || !movement->coupleInput || !movement->IsMoving || !movement->IsRotating ||
        player.characters.size() < 2) {
        return 0.0f;
    }
    const Character& c0 = *player.characters[0];
    const Character& c1 = *player.characters[1];
    // Into the group's space, inverted once for every collectable rather than once each.
    const glm::mat4 toGroup = glm::inverse(player.GetTransform().LocalToWorldMatrix());

    std::vector<Ahead> ahead;
    scene.Index<CollectableBase>().ForEach([&](const CollectableBase& collectable) {
        if (!collectable.Object().ActiveInHierarchy() || collectable.collected) return;
        if (collectable.col && !collectable.col->Enabled()) return;
        const glm::vec3 local = glm::vec3(toGroup * glm::vec4(collectable.GetTransform().Position(), 1.0f));
        if (local.z <= 0.0f || local.z > kHorizon) return;
        const float w0 = Worth(collectable, c0);
        const float w1 = Worth(collectable, c1);
        if (w0 == 0.0f && w1 == 0.0f) return;
        ahead.push_back({local.x, HalfWidth(collectable), 1.0f / (1.0f + local.z / 6.0f), {w0, w1}});
    });
    if (ahead.empty()) return 0.0f;

    // Steering moves character 0 by -s and character 1 by +s, each within the clamps.
    const float x0 = c0.GetTransform().LocalPosition().x;
    const float x1 = c1.GetTransform().LocalPosition().x;
    const auto place = [&](float s, float& a, float& b) {
        a = std::clamp(x0 - s, movement->xMinClamp, movement->xMaxClamp);
        b = std::clamp(x1 + s, movement->xMinClamp, movement->xMaxClamp);
    };
    const float span = movement->xMaxClamp - movement->xMinClamp;
    const auto apart = [](float a, float b) { return std::abs(a - b) >= kMinGap - 1e-4f; };
    std::vector<Placement> placements;
    placements.reserve(96);  // 81 for the usual clamps
    for (float s = -span; s <= span + 1e-4f; s += kStep) {
        Placement& p = placements.emplace_back(Placement{s, {0.0f, 0.0f}});
        place(s, p.x[0], p.x[1]);
    }
    const float start[2] = {x0, x1};
    const std::vector<float> scores = Scores(ahead, placements, start, kStep);
    float best = 0.0f;
    float bestScore = apart(x0, x1) ? Score(ahead, x0, x1) : -std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < placements.size(); ++k) {
        const Placement& p = placements[k];
        if (!apart(p.x[0], p.x[1])) continue;
        // Ties go to the smaller move, so the couple does not wander.
        const float score = scores[k] - std::abs(p.steer) * 0.01f;
        if (score > bestScore + 1e-3f) {
            bestScore = score;
            best = p.steer;
        }
    }
    if (std::abs(best) < kStep * 0.5f) return 0.0f;
    // A drag of dx pixels gives a difference of -3 dx, which moves character 1 by difference x 50 / 2W.
    const float width = static_cast<float>(std::max(scene.ScreenSize().x, 1));
    const float difference = best * 2.0f * width / 50.0f;
    const float pixels = -difference / movement->left_right_speed;
    const float drag = std::clamp(pixels, -kMaxDragPixels, kMaxDragPixels);
    // Below a pixel the step would not steer at all.
    return std::abs(drag) < 1.0f ? std::copysign(1.0f, drag) : drag;
}

}  // namespace game
