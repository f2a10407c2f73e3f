/*
 * Small components that each act on one rigid body. The cache, the mover and the clamper work in
 * every physics step and do nothing while their body is missing, whereas the sleep threshold is
 * written once, on creation. The clamper leaves its work to LimitSpeed, a free function that needs
 * no component.
 */
#include "utils/motion/RigidbodyHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void LimitSpeed(RigidBody& body, float maxSpeed) {
    // Compares squares to spare a root, and shortens without turning: at a limit of 5, a velocity
    // of (6, 8, 0) has 100 against 25 and becomes (3, 4, 0).
    if (body.Velocity().LengthSquared() > maxSpeed * maxSpeed) body.SetVelocity(ClampLength(body.Velocity(), maxSpeed));
}

ENGINE_REGISTER(RigidbodyCachedVelocities);

// Once the body is gone, the last values read stay as they are.
void RigidbodyCachedVelocities::PhysicsStep() {
    if (!_rigidbody) return;
    _cachedVelocity = _rigidbody->Velocity();
    _cachedAngularVelocity = _rigidbody->AngularVelocity();
}

void RigidbodyMover::Describe(Type<RigidbodyMover>& type) {
    type.Field("_rigidbody", &RigidbodyMover::_rigidbody);
    type.Field("_moveDirection", &RigidbodyMover::_moveDirection, ranges::Directions);
    type.Field("_moveSpeed", &RigidbodyMover::_moveSpeed, ranges::Speeds);
}
ENGINE_REGISTER(RigidbodyMover);

void RigidbodyMover::PhysicsStep() {
    if (_rigidbody) _rigidbody->MovePosition(GetTransform().Position() + _moveDirection * _moveSpeed * Time::Delta());
}

void RigidbodySleepThresholdSetter::Describe(Type<RigidbodySleepThresholdSetter>& type) {
    type.Field("_rigidbody", &RigidbodySleepThresholdSetter::_rigidbody);
    // As the body's own setting takes it.
    type.Field("_sleepThreshold", &RigidbodySleepThresholdSetter::_sleepThreshold, ranges::Factors);
}
ENGINE_REGISTER(RigidbodySleepThresholdSetter);

void RigidbodySleepThresholdSetter::Created() {
    if (!_rigidbody) _rigidbody = Find<RigidBody>();
    _rigidbody->SetSleepThreshold(_sleepThreshold);
}

void RigidbodyVelocityClamper::Describe(Type<RigidbodyVelocityClamper>& type) {
    type.Field("_rigidbody", &RigidbodyVelocityClamper::_rigidbody);
    // Below 0 the limit would turn the body round.
    type.Field("_maxVelocity", &RigidbodyVelocityClamper::_maxVelocity, ValueRange{0, ranges::Speeds.High});
}
ENGINE_REGISTER(RigidbodyVelocityClamper);

void RigidbodyVelocityClamper::PhysicsStep() {
    if (_rigidbody) LimitSpeed(*_rigidbody, _maxVelocity.Value());
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
