/*
 * Gathers the touching pairs and joints of one step, has Bullet resolve them together, and writes
 * the outcome back to the bodies. `Add` loads a body into its Bullet proxy at first mention;
 * `Solve` then builds the constraints, runs the solver, stores velocities and poses, and clears
 * the lists. Pointers are kept in between, so what was added must stay alive and in place until
 * `Solve` returns.
 */
#include "engine/physics/simulation/ContactSolver.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Pair.h"

namespace engine::simulation {

ContactSolver::ContactSolver() {
    // A contact may set its own directions of friction, as a wall's face does.
    _settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_ENABLE_FRICTION_DIRECTION_CACHING;
    // Overlap is always undone by moving, never by speed, so that it cannot throw a body.
    _settings.m_splitImpulsePenetrationThreshold = 0;
    // A step aims to undo two fifths of an overlap beyond the slop, so a deep one fades over
    // several steps.
    _settings.m_erp2 = 0.4f;
    _settings.m_linearSlop = 0.002f;
    // Contacts that close more slowly than this do not bounce, which lets bodies come to rest.
    _settings.m_restitutionVelocityThreshold = 2;
}

void ContactSolver::Add(Pair& pair) {
    btRigidBody& first = ProxyOf(pair.First.Carrier);
    btRigidBody& second = ProxyOf(pair.Second.Carrier);
    pair.Manifold.setBodies(&first, &second);
    _manifolds.push_back(&pair.Manifold);
}

void ContactSolver::Add(Link& link) {
    ProxyOf(link.Own);
    ProxyOf(link.Connected);
    // Has to follow `ProxyOf`, whose load would overwrite the scaled mass. A later `Add` of the
    // same body does not load it again, so the scale lasts until `Solve`.
    Lighten(link.Own, link.MassScale);
    Lighten(link.Connected, link.ConnectedMassScale);
    _links.push_back(&link);
}

void ContactSolver::Solve(float step) {
    if (_bodies.empty()) return;

    for (Link* link : _links) {
        _constraints.push_back(&link->Constrain(ProxyOf(link->Own), ProxyOf(link->Connected), step));
    }
    _settings.m_timeStep = step;
    _settings.m_numIterations = _links.empty() ? 10 : 20;
    _solver.solveGroup(_proxies.data(), static_cast<int>(_proxies.size()), _manifolds.data(),
                       static_cast<int>(_manifolds.size()), _constraints.data(), static_cast<int>(_constraints.size()),
                       _settings, nullptr, nullptr);
    for (Link* link : _links) link->MeasureStrain();
    for (Body* body : _bodies) Store(*body);

    _bodies.clear();
    _links.clear();
    _proxies.clear();
    _manifolds.clear();
    _constraints.clear();
}

btRigidBody& ContactSolver::ProxyOf(Body* body) {
    if (!body) return _ground;
    // Tests and marks at once: a body in five contacts is loaded and listed once.
    if (!std::exchange(body->IsInSolver, true)) {
        Load(*body);
        _bodies.push_back(body);
        _proxies.push_back(body->Proxy.get());
    }
    return *body->Proxy;
}

void ContactSolver::Load(const Body& body) {
    btRigidBody& proxy = *body.Proxy;
    // A mass of 0 makes the body immovable to the solver. The order counts: this call also resets
    // the inverse inertia and the static flag, which the next two lines set, and placing the proxy
    // further down derives the world inertia from them.
    proxy.setMassProps(body.IsKinematic ? 0 : body.Mass, {0, 0, 0});
    proxy.setCollisionFlags(body.IsKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    proxy.setInvInertiaDiagLocal(ToBullet(body.IsKinematic ? Vector3::Zero : body.InverseInertia()));
    proxy.setLinearFactor(ToBullet(body.LinearFreedom));
    proxy.setCenterOfMassTransform(ToBullet(Frame{body.Center(), body.Pose.Rotation}));
    proxy.setLinearVelocity(ToBullet(body.Velocity));
    proxy.setAngularVelocity(ToBullet(body.AngularVelocity));
}

/// Bullet knows one mass for each body, so a joint's scale holds for all that the body meets in this step.
void ContactSolver::Lighten(const Body* body, float scale) {
    if (!body || body->IsKinematic || scale == 1 || !(scale > 0)) return;
    // A scale of 2 makes 10 kg count as 5. It starts from the body's own mass, so scales of
    // several joints do not multiply.
    body->Proxy->setMassProps(body->Mass / scale, {0, 0, 0});
    body->Proxy->setInvInertiaDiagLocal(ToBullet(body->InverseInertia() * scale));
    body->Proxy->updateInertiaTensor();
}

void ContactSolver::Store(Body& body) {
    body.IsInSolver = false;
    if (body.IsKinematic) return;

    const btRigidBody& proxy = *body.Proxy;
    body.Velocity = FromBullet(proxy.getLinearVelocity());
    body.AngularVelocity = FromBullet(proxy.getAngularVelocity());
    // The solver shifts a proxy just to undo overlap. If the centre is unchanged, the pose is kept
    // as it was, without a lossy trip through Bullet's matrix.
    if (const Vector3 center = FromBullet(proxy.getCenterOfMassPosition()); center != body.Center()) {
        body.Pose.Rotation = FromBullet(proxy.getOrientation()).Normalized();
        // Uses the rotation set above, since the centre of mass is offset from the body's position
        // in local space.
        body.Pose.Position = center - body.Pose.Rotation * body.LocalCenter;
    }
}

}  // namespace engine::simulation
