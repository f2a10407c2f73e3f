/*
 * Turns a hinge's degrees and switches into one free rotation, in radians, about the x axis of the
 * base joint's link. Joint::Prepare calls Configure before each step, after locking the axes
 * again, so only the swing is written here. Angle reads the link back.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

#include "engine/physics/simulation/Link.h"

namespace engine {

float HingeJoint::Angle() const {
    return _link->Angles().x * Rad2Deg;
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Extends<Joint>();
    type.Field("UseLimits", &HingeJoint::UseLimits);
    type.Field("MinAngle", &HingeJoint::MinAngle, LimitAngles);
    type.Field("MaxAngle", &HingeJoint::MaxAngle, LimitAngles);
    // The share of its speed that a turn keeps off a limit: more would add speed at every bounce.
    type.Field("Bounciness", &HingeJoint::Bounciness, ranges::Shares);
    type.Field("UseSpring", &HingeJoint::UseSpring);
    type.Field("Spring", &HingeJoint::Spring, ranges::Forces);
    type.Field("Damper", &HingeJoint::Damper, ranges::Forces);
    type.Field("TargetAngle", &HingeJoint::TargetAngle, ranges::Angles);
}

void HingeJoint::Configure(simulation::Link& link) const {
    const auto limit = [](float angle) {
        return Clamp(angle, static_cast<float>(LimitAngles.Low), static_cast<float>(LimitAngles.High)) * Deg2Rad;
    };
    simulation::Link::Freedom& swing = link.Angular[0] = simulation::Link::Freedom::Free();
    if (UseLimits) {
        // Limits given in reverse still make a range whose low end comes first, without which the
        // base joint refuses the link: 30 and -200 become -179 to 30 degrees.
        swing.Low = limit(std::min(MinAngle, MaxAngle));
        swing.High = limit(std::max(MinAngle, MaxAngle));
        swing.Bounciness = Bounciness;
    }
    if (UseSpring) {
        swing.Spring = Spring;
        swing.Damper = Damper;
        swing.Target = TargetAngle * Deg2Rad;
    }
}

ENGINE_REGISTER(HingeJoint);

}  // namespace engine
