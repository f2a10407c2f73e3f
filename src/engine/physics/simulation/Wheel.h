#pragma once

#include "engine/physics/FrictionCurve.h"
#include "engine/physics/simulation/Frame.h"

namespace engine::simulation {

struct Shape;

/// A wheel's settings and state. WheelCollider describes the settings.
struct Wheel {
    Frame Mount;  ///< the hub at full compression, unsteered, in the body's space
    int Layer = 0;
    float Radius = 0;
    float Mass = 0;
    float Damping = 0;
    float RollingResistance = 0;
    float Travel = 0;
    float Spring = 0;
    float Damper = 0;
    float GripHeight = 0;
    FrictionCurve ForwardFriction;
    FrictionCurve SidewaysFriction;
    int MaxSubsteps = 1;

    float MotorTorque = 0;
    float BrakeTorque = 0;
    float SteerAngle = 0;

    float Spin = 0;         ///< rad/s, positive when rolling forward
    float SpinAngle = 0;    ///< degrees
    float Compression = 0;  ///< m from full extension

    const Shape* Ground = nullptr;  ///< none in the air; the rest of this group holds only with one
    Vector3 Point;
    Vector3 Normal;
    Vector3 Forward;
    Vector3 Sideways;
    float Load = 0;  ///< N
    float ForwardSlip = 0;
    float SidewaysSlip = 0;

    // The tyre's last forces in N. Starting each solve from them is what keeps a parked vehicle from creeping.
    float ForwardForce = 0;
    float SidewaysForce = 0;
};

}  // namespace engine::simulation
