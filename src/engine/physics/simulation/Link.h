#pragma once

#include <array>
#include <memory>

#include "engine/physics/simulation/Frame.h"

class btGeneric6DofSpring2Constraint;
class btRigidBody;
class btTypedConstraint;
struct btJointFeedback;

namespace engine::simulation {

struct Body;

/// A joint's settings and state. Every kind of joint is six axes, each locked, limited or free.
struct Link {
    /// The own body's motion against the connected one, in metres or radians.
    struct Freedom {
        float Low = 0;
        float High = 0;
        float Bounciness = 0;
        float Spring = 0;  ///< towards Target; for angles only
        float Damper = 0;
        float Target = 0;

        static constexpr Freedom Free() { return {-Infinity, Infinity}; }
    };

    Link();
    ~Link();

    Body* Own = nullptr;        ///< none while the link is not in the world
    Body* Connected = nullptr;  ///< none for the world
    Frame OwnFrame;             ///< in the own body's space
    Frame ConnectedFrame;
    bool KeepsApart = false;  ///< the two do not collide; fixed while the link is in the world

    std::array<Freedom, 3> Linear;
    std::array<Freedom, 3> Angular;  ///< applied in the order x, y, z
    float LimitSpring = 0;           ///< of the linear limits; 0 is hard
    float LimitDamper = 0;
    bool IsExact = true;
    float MassScale = 1;
    float ConnectedMassScale = 1;

    float Force = 0;   ///< N in the last step
    float Torque = 0;  ///< N m about the anchor

    /// The own frame's turn against the connected one, as the three angles of `Angular`.
    Vector3 Angles() const;
    static Vector3 AnglesOf(Quaternion turn);

    /// Bullet's constraint between the two stand-ins, with the present settings.
    btTypedConstraint& Constrain(btRigidBody& own, btRigidBody& connected, float step);
    /// Reads `Force` and `Torque` after a solve.
    void MeasureStrain();

private:
    void DriveSprings(float step);
    void SoftenLimits(float step);

    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    std::unique_ptr<btJointFeedback> _feedback;
};

}  // namespace engine::simulation
