/*
 * Plugs the separating-axis test of a box against a triangle into Bullet's dispatch. The create
 * function builds the algorithm in the dispatcher's memory; processCollision then brings the
 * triangle into world space, asks for contacts within reach and hands each one to the result.
 * Distances are found against the bare triangle and shifted by its margin on the way out.
 */
#include "engine/physics/BoxTriangleAlgorithm.h"

#include "engine/physics/BoxTriangleContact.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <new>

namespace engine {

namespace {

// Made and dropped for each triangle the box's bounds meet; keeps nothing between steps (the
// mesh's manifold, shared by all its triangles, does).
class BoxTriangleAlgorithm final : public btCollisionAlgorithm {
  public:
    explicit BoxTriangleAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
        : btCollisionAlgorithm(info) {}

    void processCollision(const btCollisionObjectWrapper* boxWrap,
                          const btCollisionObjectWrapper* triangleWrap, const btDispatcherInfo&,
                          btManifoldResult* result) override {
        // The casts below are unchecked, so any other pair of shapes leaves here without contacts.
        if (boxWrap->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
            triangleWrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
            return;
        const auto& box = static_cast<const btBoxShape&>(*boxWrap->getCollisionShape());
        const auto& triangle = static_cast<const btTriangleShape&>(*triangleWrap->getCollisionShape());
        const btTransform& placement = triangleWrap->getWorldTransform();
        const btVector3 corners[3] = {placement * triangle.m_vertices1[0],
                                      placement * triangle.m_vertices1[1],
                                      placement * triangle.m_vertices1[2]};
        const btPersistentManifold* manifold = result->getPersistentManifold();
        // Contacts are wanted a little before touching, up to the manifold's breaking distance;
        // without a manifold only the result's own threshold counts.
        const btScalar reach = (manifold ? manifold->getContactBreakingThreshold() : btScalar(0)) +
                               result->m_closestPointDistanceThreshold;
        // The mesh's triangles are thickened by its margin, as Bullet's own search has them.
        const btScalar margin = triangle.getMargin();
        BoxTriangleContacts contacts;
        // Widened because the finder measures to the bare triangle: with reach 0.02 and margin
        // 0.04 it must look 0.06 away.
        if (!FindBoxTriangleContacts(box.getHalfExtentsWithMargin(), boxWrap->getWorldTransform(), corners,
                                     reach + margin, contacts))
            return;
        for (int i = 0; i < contacts.count; ++i) {
            const BoxTriangleContacts::Point& point = contacts.points[static_cast<std::size_t>(i)];
            // The point moves onto the thickened surface and the depth shrinks by as much: 0.03
            // from the bare triangle with margin 0.04 is reported as -0.01, an overlap.
            result->addContactPoint(contacts.normal, point.onTriangle + contacts.normal * margin,
                                    point.depth - margin);
        }
    }

    // A fraction of the step: 1 means the whole of it, so this algorithm never cuts a motion
    // short.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    // No manifold is owned here, so there is none to list.
    void getAllContactManifolds(btManifoldArray&) override {}
};

}  // namespace

btCollisionAlgorithm* BoxTriangleCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper*,
    const btCollisionObjectWrapper*) {
    // The memory belongs to the dispatcher, so the object is constructed in place and must be
    // given back there, not deleted.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxTriangleAlgorithm));
    return new (memory) BoxTriangleAlgorithm(info);
}

}  // namespace engine
