#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's solver grows its pools of contact rows when a step meets more contacts than any step
// before, so the busiest steps of a run also allocate and clear the larger blocks. Sized at the
// start for a crowd of knocked-away objects (a few hundred contacts, about 200 kB); a step beyond
// that still grows them.
class PresizedSolver final : public btSequentialImpulseConstraintSolver {
  public:
    PresizedSolver() {
        constexpr int kBodies = 128;
        constexpr int kContacts = 512;
        m_tmpSolverBodyPool.reserve(kBodies);
        m_tmpSolverContactConstraintPool.reserve(kContacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(kContacts);
        m_orderTmpConstraintPool.reserve(kContacts);
        m_orderFrictionConstraintPool.reserve(kContacts);
    }
};

}  // namespace engine
