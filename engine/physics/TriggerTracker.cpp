#include "engine/physics/TriggerTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxOverlap.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace engine {

namespace {

// What a broadphase pair's spare field remembers of its last exact test.
constexpr int kApart = 1;
constexpr int kTouching = 2;

ColliderSlot& SlotOf(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return *static_cast<ColliderSlot*>(object->getUserPointer());
}

// A trigger on one side, a rigid body on at least one side, and not two parts of one body.
bool CanTrigger(const ColliderSlot& a, const ColliderSlot& b) {
    return (a.trigger || b.trigger) && (a.owner != nullptr || b.owner != nullptr) && a.owner != b.owner;
}

struct PenetrationCheck final : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() < 0) touching = true;
        return 0;
    }
};

// Whether the two shapes overlap now. Convex pairs need only GJK: Bullet's convex shapes are a
// core grown by their margin, so they overlap when the cores come closer than both margins.
RoundedBox AsRoundedBox(const btBoxShape& box, const btTransform& placement) {
    const btMatrix3x3& basis = placement.getBasis();
    return {ToGlm(placement.getOrigin()),
            glm::mat3(ToGlm(basis.getColumn(0)), ToGlm(basis.getColumn(1)), ToGlm(basis.getColumn(2))),
            ToGlm(box.getHalfExtentsWithoutMargin()), box.getMargin()};
}

bool Touching(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
    const btCollisionShape& shapeA = *a.getCollisionShape();
    const btCollisionShape& shapeB = *b.getCollisionShape();
    // Most triggers are boxes: separating axes settle all but the pairs at the very edge of touching.
    if (shapeA.getShapeType() == BOX_SHAPE_PROXYTYPE && shapeB.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const BoxOverlap overlap =
            RoundedBoxesOverlap(AsRoundedBox(static_cast<const btBoxShape&>(shapeA), a.getWorldTransform()),
                                AsRoundedBox(static_cast<const btBoxShape&>(shapeB), b.getWorldTransform()));
        if (overlap != BoxOverlap::unsure) return overlap == BoxOverlap::touching;
    }
    if (shapeA.isConvex() && shapeB.isConvex()) {
        const auto& convexA = static_cast<const btConvexShape&>(shapeA);
        const auto& convexB = static_cast<const btConvexShape&>(shapeB);
        btGjkEpaSolver2::sResults result;
        const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
        if (btGjkEpaSolver2::Distance(&convexA, a.getWorldTransform(), &convexB, b.getWorldTransform(), guess,
                                      result)) {
            return result.distance < convexA.getMargin() + convexB.getMargin();
        }
        if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    }
    PenetrationCheck check;
    world.contactPairTest(&a, &b, check);
    return check.touching;
}

void NotifyObject(SceneObject& object, Collider& own, Collider& other, bool enter) {
    // By index: a handler may add components.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.IsActiveAndEnabled()) continue;
        if (enter) {
            component.OnTriggerEnterVia(own, other);
        } else {
            component.OnTriggerExitVia(own, other);
        }
    }
}

// The collider's object, then its rigid body's object when that is another one.
void Notify(const ColliderSlot& self, Collider& other, bool enter) {
    SceneObject& object = self.collider->Object();
    NotifyObject(object, *self.collider, other, enter);
    if (self.owner != nullptr && &self.owner->component->Object() != &object) {
        NotifyObject(self.owner->component->Object(), *self.collider, other, enter);
    }
}

}  // namespace

void TriggerTracker::Update(btCollisionWorld& world) {
    DropForgotten();
    FindTouching(world);
    ++m_pass;

    m_changes.clear();
    auto was = m_touching.begin();
    auto now = m_found.begin();
    std::vector<Change> enters;
    while (was != m_touching.end() || now != m_found.end()) {
        if (now == m_found.end() || (was != m_touching.end() && *was < *now)) {
            m_changes.push_back({*was++, false});
        } else if (was == m_touching.end() || *now < *was) {
            enters.push_back({*now++, true});
        } else {
            ++was;
            ++now;
        }
    }
    m_changes.insert(m_changes.end(), enters.begin(), enters.end());
    std::swap(m_touching, m_found);
    Report();
}

void TriggerTracker::FindTouching(btCollisionWorld& world) {
    world.computeOverlappingPairs();
    m_found.clear();
    btBroadphasePairArray& pairs = world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        ColliderSlot& a = SlotOf(*pairs[i].m_pProxy0);
        ColliderSlot& b = SlotOf(*pairs[i].m_pProxy1);
        if (!CanTrigger(a, b)) continue;
        // Most pairs are road objects side by side that never move: what they were last pass,
        // they are now. A pair new to the broadphase starts at 0, unknown.
        int& known = pairs[i].m_internalTmpValue;
        if (known == 0 || a.movedForPass == m_pass || b.movedForPass == m_pass) {
            known = Touching(world, a.query, b.query) ? kTouching : kApart;
        }
        if (known != kTouching) continue;
        if (a.order < b.order) {
            m_found.push_back({a.order, b.order, &a, &b});
        } else {
            m_found.push_back({b.order, a.order, &b, &a});
        }
    }
    std::sort(m_found.begin(), m_found.end());
}

void TriggerTracker::Report() {
    // Handlers may disable colliders: a pair whose collider left the world reports nothing more.
    for (const Change& change : m_changes) {
        ColliderSlot& a = *change.pair.a;
        ColliderSlot& b = *change.pair.b;
        if (!a.live || !b.live) continue;
        Collider& colliderA = *a.collider;
        Collider& colliderB = *b.collider;
        Notify(a, colliderB, change.enter);
        Notify(b, colliderA, change.enter);
    }
    m_changes.clear();
}

void TriggerTracker::Forget(const ColliderSlot& slot) {
    m_forgotten.insert(&slot);
}

void TriggerTracker::DropForgotten() {
    if (m_forgotten.empty()) return;
    std::erase_if(m_touching, [&](const Pair& pair) {
        return m_forgotten.contains(pair.a) || m_forgotten.contains(pair.b);
    });
    m_forgotten.clear();
}

}  // namespace engine
