/*
 * Translates the joint's settings into the freedoms of a simulation link, three for shifts and
 * three for turns. Each axis is locked, limited or free, with angles clamped in degrees and passed
 * on in radians. The drive is then laid over the three turning axes, with the target rotation
 * split into one angle for each.
 */
#include "engine/physics/SixAxisJoint.h"

#include "engine/physics/simulation/Link.h"

namespace engine {
namespace {

using Freedom = simulation::Link::Freedom;

// The limits count only for a limited axis. An empty `Freedom` leaves no play.
Freedom Allow(JointMotion motion, float low, float high) {
    if (motion == JointMotion::Free) return Freedom::Free();
    return motion == JointMotion::Limited ? Freedom{low, high} : Freedom{};
}

// The members are public, so code can set angles outside the ranges given in `Describe`; they are
// clamped here. With a widest angle of 90, a limit of 120 becomes 90 degrees, or about 1.57 rad.
Freedom AllowTurn(JointMotion motion, float low, float high, float widest) {
    return Allow(motion, Clamp(low, -widest, widest) * Deg2Rad, Clamp(high, -widest, widest) * Deg2Rad);
}

}  // namespace

void SixAxisJoint::Describe(Type<SixAxisJoint>& type) {
    type.Extends<Joint>();
    type.Field("XMotion", &SixAxisJoint::XMotion);
    type.Field("YMotion", &SixAxisJoint::YMotion);
    type.Field("ZMotion", &SixAxisJoint::ZMotion);
    type.Field("AngularXMotion", &SixAxisJoint::AngularXMotion);
    type.Field("AngularYMotion", &SixAxisJoint::AngularYMotion);
    type.Field("AngularZMotion", &SixAxisJoint::AngularZMotion);
    type.Field("LinearLimit", &SixAxisJoint::LinearLimit, ranges::Sizes);
    type.Field("LinearLimitSpring", &SixAxisJoint::LinearLimitSpring, ranges::Forces);
    type.Field("LinearLimitDamper", &SixAxisJoint::LinearLimitDamper, ranges::Forces);
    type.Field("LowAngularXLimit", &SixAxisJoint::LowAngularXLimit, OuterAngles);
    type.Field("HighAngularXLimit", &SixAxisJoint::HighAngularXLimit, OuterAngles);
    type.Field("AngularYLimit", &SixAxisJoint::AngularYLimit, MiddleAngles);
    // A half-width, mirrored to both sides in `Configure`, so it starts at zero.
    type.Field("AngularZLimit", &SixAxisJoint::AngularZLimit, ValueRange{0, OuterAngles.High});
    // Read from angles: any finite one is a rotation, and one that is not gives no number.
    type.Field("TargetRotation", &SixAxisJoint::TargetRotation, ranges::Default);
    type.Field("DriveSpring", &SixAxisJoint::DriveSpring, ranges::Forces);
    type.Field("DriveDamper", &SixAxisJoint::DriveDamper, ranges::Forces);
}

// Reads the link's `OwnFrame`, which must be set beforehand.
void SixAxisJoint::Configure(simulation::Link& link) const {
    constexpr auto WidestOuter = static_cast<float>(OuterAngles.High);
    constexpr auto WidestMiddle = static_cast<float>(MiddleAngles.High);
    link.Linear = {Allow(XMotion, -LinearLimit, LinearLimit), Allow(YMotion, -LinearLimit, LinearLimit),
                   Allow(ZMotion, -LinearLimit, LinearLimit)};
    // Only x has separate low and high limits. For y and z a limit of 30 means from -30 to 30
    // degrees.
    link.Angular = {AllowTurn(AngularXMotion, LowAngularXLimit, HighAngularXLimit, WidestOuter),
                    AllowTurn(AngularYMotion, -AngularYLimit, AngularYLimit, WidestMiddle),
                    AllowTurn(AngularZMotion, -AngularZLimit, AngularZLimit, WidestOuter)};
    link.LimitSpring = LinearLimitSpring;
    link.LimitDamper = LinearLimitDamper;

    const Quaternion axes = link.OwnFrame.Rotation;
    // Restates the target in the joint's axes: where the joint's x runs along the body's y, 30
    // degrees about that y become 30 degrees about x.
    const Vector3 target = simulation::Link::AnglesOf(axes.Inverse() * TargetRotation * axes);
    // Must come after `Angular` is assigned above, which replaces the whole freedoms and would
    // wipe out the drive.
    for (int axis = 0; axis < 3; ++axis) {
        link.Angular[axis].Spring = DriveSpring;
        link.Angular[axis].Damper = DriveDamper;
        link.Angular[axis].Target = target[axis];
    }
}

ENGINE_REGISTER(SixAxisJoint);

}  // namespace engine
