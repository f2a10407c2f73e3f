#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

namespace engine::simulation {

struct Body;
struct Link;
class Pair;

/// Resolves one step's contacts and joints with Bullet. Bodies that touch nothing never enter it.
class ContactSolver {
public:
    ContactSolver();

    void Add(Pair& pair);
    void Add(Link& link);
    /// Changes the velocities of all that was added, moves overlapping bodies apart, and empties the solver.
    void Solve(float step);

private:
    btRigidBody& ProxyOf(Body* body);
    static void Load(const Body& body);
    static void Lighten(const Body* body, float scale);
    static void Store(Body& body);

    btSequentialImpulseConstraintSolver _solver;
    btContactSolverInfo _settings;
    btRigidBody _ground{0, nullptr, nullptr};
    std::vector<Body*> _bodies;
    std::vector<Link*> _links;
    std::vector<btCollisionObject*> _proxies;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<btTypedConstraint*> _constraints;
};

}  // namespace engine::simulation
