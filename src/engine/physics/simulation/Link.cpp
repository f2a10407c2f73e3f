/*
 * Turns a link's settings into one six-axis Bullet constraint and reads the joint's load back
 * after the solve. Bullet's body A is the connected side and body B the own side, so angles change
 * sign on the way in and out. `Constrain` writes the settings anew at every call, then lets soft
 * limits and spring motors override or add to them; it needs `Own` to be set. `MeasureStrain`
 * relies on the feedback that the solver filled through that constraint.
 */
#include "engine/physics/simulation/Link.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/BulletMath.h"

namespace engine::simulation {
namespace {

constexpr float Correction = 0.3f;  ///< share of a joint's error that is made good per step
constexpr float InexactGive = 0.05f;

/// Bullet's bodies sit at their centres of mass.
btTransform FromCenter(const Body* body, const Frame& frame) {
    // Without a body the frame is already in world space and stays as it is.
    return ToBullet(Frame{frame.Position - (body ? body->LocalCenter : Vector3::Zero), frame.Rotation});
}

/// Bullet measures an angle the other way round.
Link::Freedom Reversed(Link::Freedom freedom) {
    // The negated bounds also swap, to keep low below high: -0.5 to 1 becomes -1 to 0.5.
    return {-freedom.High, -freedom.Low, freedom.Bounciness, freedom.Spring, freedom.Damper, -freedom.Target};
}

void SetFreedom(btGeneric6DofSpring2Constraint& constraint, int axis, const Link::Freedom& freedom) {
    if (std::isinf(freedom.Low)) {
        // Bullet takes a low limit above the high one as a free axis; equal limits lock it.
        constraint.setLimit(axis, 1, -1);
    } else {
        constraint.setLimit(axis, freedom.Low, freedom.High);
    }
    constraint.setBounce(axis, freedom.Bounciness);
}

}  // namespace

Link::Link() : _feedback(std::make_unique<btJointFeedback>()) {}

Link::~Link() = default;

Vector3 Link::Angles() const {
    if (!Own) return {};
    const Quaternion connected = (Connected ? Connected->Pose.Rotation : Quaternion()) * ConnectedFrame.Rotation;
    return AnglesOf(connected.Inverse() * Own->Pose.Rotation * OwnFrame.Rotation);
}

Vector3 Link::AnglesOf(Quaternion turn) {
    btVector3 angles;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(ToBullet(Frame{{}, turn}).getBasis(), angles);
    return -FromBullet(angles);
}

btTypedConstraint& Link::Constrain(btRigidBody& own, btRigidBody& connected, float step) {
    const btTransform ownFrame = FromCenter(Own, OwnFrame);
    const btTransform connectedFrame = FromCenter(Connected, ConnectedFrame);
    if (!_constraint || &_constraint->getRigidBodyA() != &connected || &_constraint->getRigidBodyB() != &own) {
        _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(connected, own, connectedFrame, ownFrame);
        _constraint->setJointFeedback(_feedback.get());
    }
    // This also recalculates the angles and axes from the bodies' present poses, which
    // `DriveSprings` reads.
    _constraint->setFrames(connectedFrame, ownFrame);
    for (int axis = 0; axis < 6; ++axis) {
        SetFreedom(*_constraint, axis, axis < 3 ? Linear[axis] : Reversed(Angular[axis - 3]));
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, Correction, axis);
        _constraint->setParam(BT_CONSTRAINT_STOP_CFM, IsExact ? 0 : InexactGive, axis);
    }
    // Must follow the loop, which would overwrite the softened values.
    if (LimitSpring > 0) SoftenLimits(step);
    DriveSprings(step);
    return *_constraint;
}

/// Each spring is a motor that aims at the speed where spring and damper cancel, with no more than the force they have
/// now. Bullet's own springs misjudge the inertia of slender bodies and shake them.
void Link::DriveSprings(float step) {
    const Vector3 spin = (Connected ? Connected->AngularVelocity : Vector3::Zero) - Own->AngularVelocity;
    for (int axis = 0; axis < 3; ++axis) {
        const Freedom freedom = Reversed(Angular[axis]);
        // Counting the spring's change over the step keeps stiff springs stable. Spring 100,
        // damper 10 and step 0.02 give 12; an error of 0.3 then aims at speed 2.5, and at speed
        // 0.5 the force is at most 24.
        const float resistance = freedom.Spring * step + freedom.Damper;
        _constraint->enableMotor(axis + 3, resistance > 0);
        if (resistance <= 0) continue;

        const float error = btNormalizeAngle(freedom.Target - _constraint->getAngle(axis));
        const float balanced = freedom.Spring * error / resistance;
        const float speed = Dot(spin, FromBullet(_constraint->getAxis(axis)));
        _constraint->setTargetVelocity(axis + 3, balanced);
        _constraint->setMaxMotorForce(axis + 3, resistance * std::abs(balanced - speed));
    }
}

void Link::SoftenLimits(float step) {
    const float resistance = LimitSpring * step + LimitDamper;
    const float inverseMass = 1 / Own->Mass + (Connected ? 1 / Connected->Mass : 0);
    for (int axis = 0; axis < 3; ++axis) {
        // A locked axis stays hard.
        if (Linear[axis].Low == Linear[axis].High) continue;
        // Bullet's give is relative to the mass and unstable above 1; beyond that a weaker correction stands in.
        const float give = 1 / (resistance * step * inverseMass);
        // Up to a give of 1 the last factor is 1; a give of 3 halves the correction.
        const float correction = LimitSpring * step / resistance * (1 + std::min(give, 1.0f)) / (1 + give);
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, correction, axis);
        _constraint->setParam(BT_CONSTRAINT_STOP_CFM, std::min(give, 1.0f), axis);
    }
}

void Link::MeasureStrain() {
    // A body that is not dynamic leaves the reading to the connected one, if there is one.
    const bool onOwn = Own->IsDynamic() || !Connected;
    const Vector3 force = FromBullet(onOwn ? _feedback->m_appliedForceBodyB : _feedback->m_appliedForceBodyA);
    const Vector3 torque = FromBullet(onOwn ? _feedback->m_appliedTorqueBodyB : _feedback->m_appliedTorqueBodyA);
    const Vector3 arm = Own->Pose * OwnFrame.Position - (onOwn ? Own : Connected)->Center();
    Force = force.Length();
    // Bullet's torque is about the centre of mass; taking away the force's leverage leaves the
    // torque about the anchor.
    Torque = (torque - Cross(arm, force)).Length();
}

}  // namespace engine::simulation
