#pragma once

#include "engine/physics/Joint.h"

namespace engine {

ENGINE_ENUM(JointMotion, Locked = 0, Limited = 1, Free = 2);

/// A joint whose motion along and about each of its axes is locked, limited or free.
class SixAxisJoint : public Joint {
public:
    /// What content may give the turning limits, and what the joint makes of any other that code sets: the outer
    /// angles wrap at half a turn, and at a quarter turn of the middle one they become one and the same.
    static constexpr ValueRange OuterAngles{-179, 179};
    static constexpr ValueRange MiddleAngles{0, 85};  ///< to either side

    JointMotion XMotion = JointMotion::Free;
    JointMotion YMotion = JointMotion::Free;
    JointMotion ZMotion = JointMotion::Free;
    JointMotion AngularXMotion = JointMotion::Free;
    JointMotion AngularYMotion = JointMotion::Free;
    JointMotion AngularZMotion = JointMotion::Free;

    float LinearLimit = 0;        ///< m to either side
    float LinearLimitSpring = 0;  ///< N/m; 0 makes the limit hard
    float LinearLimitDamper = 0;  ///< N s/m

    float LowAngularXLimit = 0;  ///< degrees
    float HighAngularXLimit = 0;
    float AngularYLimit = 0;  ///< degrees to either side, below 90
    float AngularZLimit = 0;  ///< degrees to either side

    Quaternion TargetRotation;  ///< from the joint's zero, about the body's own axes
    float DriveSpring = 0;      ///< N m/rad towards the target rotation
    float DriveDamper = 0;      ///< N m s/rad

    static void Describe(Type<SixAxisJoint>& type);

private:
    void Configure(simulation::Link& link) const override;
};

}  // namespace engine
