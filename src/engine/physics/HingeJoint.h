#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// Lets a body swing about the joint's axis. Angles are degrees from the joint's zero.
class HingeJoint : public Joint {
public:
    /// What content may give the limits, and what the joint makes of any other that code sets: angles wrap at half a
    /// turn.
    static constexpr ValueRange LimitAngles{-179, 179};

    bool UseLimits = false;
    float MinAngle = 0;
    float MaxAngle = 0;
    float Bounciness = 0;  ///< 0..1, at a limit

    bool UseSpring = false;
    float Spring = 0;  ///< N m/rad
    float Damper = 0;  ///< N m s/rad
    float TargetAngle = 0;

    /// After the last step.
    float Angle() const;

    static void Describe(Type<HingeJoint>& type);

private:
    void Configure(simulation::Link& link) const override;
};

}  // namespace engine
