/*
 * Turns the push of a run into rotation. A body moved kinematically is given a new orientation,
 * any other a torque in its own or in world axes.
 */
#include "utils/motion/RigidbodyTorquer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void RigidbodyTorquer::Describe(Type<RigidbodyTorquer>& type) {
    type.Extends<RigidbodyDriver>();
    type.Field("_upVector", &RigidbodyTorquer::_upVector, ranges::Directions);
    type.Field("_maxAngularVelocity", &RigidbodyTorquer::_maxAngularVelocity, ValueRange{0, ranges::Speeds.High});
    type.Operation("StartTorque", &RigidbodyTorquer::StartTorque);
    type.Operation("StopTorque", &RigidbodyTorquer::StopTorque);
}
ENGINE_REGISTER(RigidbodyTorquer);

void RigidbodyTorquer::Apply(Vector3 push) {
    // Torque does not turn a kinematic body, so there the push is read as degrees per second: (0,
    // 90, 0) with a step of 0.02 s adds 1.8 degrees about y.
    if (MovesKinematically())
        _rigidbody->MoveRotation(Quaternion::FromEuler(GetTransform().EulerAngles() + push * Time::PhysicsStep()));
    else if (_isLocal)
        _rigidbody->AddRelativeTorque(push, _forceMode);
    else
        _rigidbody->AddTorque(push, _forceMode);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
