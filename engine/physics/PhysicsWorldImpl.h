#pragma once

// The Bullet side of the physics world; only the physics sources include this.

#include "engine/core/Scene.h"
#include "engine/physics/BalancedBroadphase.h"
#include "engine/physics/BoxTriangleAlgorithm.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PartneredPairCache.h"
#include "engine/physics/PresizedSolver.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerTracker.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

struct BodySlot;

// One collider as Bullet sees it. Every collider has an object in the query world (triggers
// and raycasts); a solid one also collides in the dynamics world, as a static object of its
// own or in its rigid body: as the body's shape when alone in it and turned as it is, else as a child
// of the body's compound shape. Both worlds share one shape.
struct ColliderSlot final : TransformWatcher {
    // Brings the slot in line at the next sync.
    void Queue() {
        if (queued) return;
        queued = true;
        queue->push_back(this);
    }
    void TransformMoved() override { Queue(); }

    std::vector<ColliderSlot*>* queue = nullptr;  // the world's slots to look at next sync
    bool queued = false;
    Collider* collider = nullptr;          // null once the collider is gone
    const Transform* transform = nullptr;  // the collider's, read every step
    std::uint64_t order = 0;               // when it joined the world; orders trigger reports
    bool live = false;                     // enabled on an active object
    bool rebuildShape = true;
    bool reattach = true;  // trigger flag, owner, friction or shape changed
    bool placed = false;
    bool trigger = false;  // as the worlds have it
    int layer = 0;         // as the query world filters it
    bool warnedConcave = false;
    std::uint64_t seenVersion = 0;
    std::uint64_t movedForPass = 0;  // the trigger pass that follows its last move in the query world
    glm::vec3 shapeScale{0.0f};
    std::unique_ptr<btCollisionShape> shape;
    BodySlot* owner = nullptr;                          // nearest live rigid body at or above the collider
    BodySlot* joined = nullptr;                         // the body that holds the shape
    btTransform relative = btTransform::getIdentity();  // in the joined body's object frame
    btCollisionObject query;
    std::unique_ptr<btCollisionObject> fixed;
    bool inQuery = false;
    bool joiningQuery = false;  // waits for the end of the sync to enter the query world
    bool quiet = false;         // on a layer without trigger pairs: in the world that only takes rays
    int queryGroup = 0;
    int queryMask = 0;
    bool inFixed = false;
};

// One rigid body. Bullet's body sits at the centre of mass of its solid colliders; the
// motion state maps between that and the object's transform.
struct BodySlot final : btMotionState {
    explicit BodySlot(RigidBody& component);

    void getWorldTransform(btTransform& world) const override;
    void setWorldTransform(const btTransform& world) override;

    RigidBody* component;  // null once the body is gone
    btCompoundShape compound{false};
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderSlot*> members;  // solid colliders in joining order
    std::vector<ColliderSlot*> owned;    // every collider whose owner this is, triggers too
    btVector3 centerOfMass{0, 0, 0};
    std::uint64_t seenVersion = 0;  // the transform as last read or written
    bool live = false;
    bool rebuild = true;
    bool inWorld = false;
    bool wasKinematic = false;
};

// The transform's world position and rotation; scale lives in the shapes.
btTransform Placement(const Transform& transform);

// Bullet's default pools hold 4,096 contacts and as many collision algorithms, about 4 MB that
// are all written as the world is made, before the first level; a level keeps a few hundred
// alive, and any beyond the pool come from the heap.
inline btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(Scene& owner);
    ~PhysicsWorldImpl();

    // Where the slot's query object is, or goes: the query world or the quiet one.
    btCollisionWorld& QueryWorldOf(const ColliderSlot& slot) { return slot.quiet ? quiet : query; }

    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Forget(Collider& collider);
    void Enable(RigidBody& body);
    void Disable(RigidBody& body);
    void Forget(RigidBody& body);

    // Brings Bullet in line with the scene's colliders, bodies and transforms.
    void Sync();
    // Velocities, forces and impulses asked for since the last step.
    void ApplyPending();

    Scene& scene;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    BoxTriangleCreateFunc boxTriangle;  // outlives the dispatcher that holds it
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    PresizedSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    btCollisionDispatcher queryDispatcher{&configuration};
    PartneredPairCache queryPairs;  // the query world's objects come and go by the thousand
    BalancedBroadphase queryBroadphase{&queryPairs};
    btCollisionWorld query{&queryDispatcher, &queryBroadphase, &configuration};
    // Colliders that form no trigger pairs only take rays: kept out of the query world, they cost
    // its pair search nothing as they tumble. This world's pairs are never asked for.
    btNullPairCache quietPairs;
    btDbvtBroadphase quietBroadphase{&quietPairs};
    btCollisionWorld quiet{&queryDispatcher, &quietBroadphase, &configuration};
    std::vector<std::unique_ptr<ColliderSlot>> colliders;  // in joining order
    // Those whose transform moved or whose collider changed since the last sync: the others are
    // as Bullet has them.
    std::vector<ColliderSlot*> changed;
    // Those attached during this sync, placed but not yet in the query world: a level's colliders
    // enter it together, in an order that keeps Bullet's tree balanced.
    std::vector<ColliderSlot*> joiningQuery;
    std::vector<std::unique_ptr<BodySlot>> bodies;
    TriggerTracker triggers;
    std::uint64_t nextOrder = 1;
    std::uint32_t silentLayers = 0;  // layers whose colliders form no trigger pairs
    bool forgotten = false;          // slots of destroyed components wait in the lists
    bool ownersChanged = false;
    // A collider's body is the nearest above it; it changes with bodies or with parents only.
    std::uint64_t seenReparents = 0;
    // A collider's trigger filter is its layer's as it joined the query world.
    std::uint64_t seenLayerChanges = 0;

  private:
    // `reparented`: some object took a new parent since the last sync.
    void SyncCollider(ColliderSlot& slot, bool reparented);
    void SyncBody(BodySlot& slot);
    BodySlot* FindOwner(const Collider& collider) const;
    static void SetOwner(ColliderSlot& slot, BodySlot* owner);
    void Attach(ColliderSlot& slot);
    void JoinQuery();
    void Detach(ColliderSlot& slot);
    void Place(ColliderSlot& slot);
    void Rebuild(BodySlot& slot);
    void Teleport(BodySlot& slot);
    void Leave(BodySlot& slot);
};

}  // namespace engine
