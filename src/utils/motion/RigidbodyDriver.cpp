#include "utils/motion/RigidbodyDriver.h"

#include "engine/animation/Tweens.h"
#include "foundation/routines/RoutineController.h"
#include "utils/helpers/VectorHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

using HelpersAndExtensions::AxisRound;

void RigidbodyDriver::Describe(Type<RigidbodyDriver>& type) {
    type.Field("_onStart", &RigidbodyDriver::_onStart);
    type.Field("_rigidbodyConstraints", &RigidbodyDriver::_rigidbodyConstraints);
    type.Field("_rigidbody", &RigidbodyDriver::_rigidbody);
    type.Field("_directionType", &RigidbodyDriver::_directionType);
    type.Field("_directionVector", &RigidbodyDriver::_directionVector, ranges::Directions);
    type.Field("_directionTransform", &RigidbodyDriver::_directionTransform);
    type.Field("_directionTargetVector", &RigidbodyDriver::_directionTargetVector, ranges::Positions);
    type.Field("_directionTargetTransform", &RigidbodyDriver::_directionTargetTransform);
    type.Field("_maxDistanceToTarget", &RigidbodyDriver::_maxDistanceToTarget, ranges::Sizes);
    type.Field("_isLocal", &RigidbodyDriver::_isLocal);
    type.Field("_roundDirectionToOneAxis", &RigidbodyDriver::_roundDirectionToOneAxis);
    // A negative one acts the other way, also away from a target.
    type.Field("_force", &RigidbodyDriver::_force, ValueRange{-ranges::Forces.High, ranges::Forces.High});
    type.Field("_forceMode", &RigidbodyDriver::_forceMode);
    type.Field("_accelerationTime", &RigidbodyDriver::_accelerationTime, ranges::Durations);
    type.Field("_ignoreXVelocity", &RigidbodyDriver::_ignoreXVelocity);
    type.Field("_ignoreYVelocity", &RigidbodyDriver::_ignoreYVelocity);
    type.Field("_ignoreZVelocity", &RigidbodyDriver::_ignoreZVelocity);
    type.Field("_forceTime", &RigidbodyDriver::_forceTime);
    type.Field("_infinityForceTime", &RigidbodyDriver::_infinityForceTime);
}

void RigidbodyDriver::Started() {
    if (_onStart) StartRun();
}

void RigidbodyDriver::StartRun() {
    if (!_rigidbody || !IsEnabled()) return;
    _rigidbody->SetConstraints(_rigidbodyConstraints);
    PrepareBody();
    RoutineController::StartRoutine(this, Run(), RoutineId());
}

void RigidbodyDriver::StopRun() {
    RoutineController::StopRoutineByID(RoutineId());
}

bool RigidbodyDriver::MovesKinematically() const {
    return _forceMode == engine::ForceMode::VelocityChange && _rigidbody->IsKinematic();
}

bool RigidbodyDriver::HasTargets() const {
    if (_directionType == DirectionTypes::Transform && !_directionTransform) return false;
    return _directionType != DirectionTypes::TargetTransform || _directionTargetTransform;
}

Routine RigidbodyDriver::Run() {
    _ramp.Kill(true);  // puts the full force back into the setting
    if (_forceMode == engine::ForceMode::VelocityChange && Ramps()) StartRamp();
    if (_directionType == DirectionTypes::Vector3 && _roundDirectionToOneAxis)
        _directionVector.SetValue(AxisRound(_directionVector.Value()));

    bool timerEnd = false;
    const Lifeline run;
    TimersController::After(_forceTime, {run, [&timerEnd] { timerEnd = true; }});
    while (_infinityForceTime || !timerEnd) {
        co_await NextPhysicsStep();
        if (!_rigidbody || !HasTargets()) co_return;
        Apply(NextPush());
    }
}

void RigidbodyDriver::StartRamp() {
    const float fullForce = _force.Value();
    _force.SetValue(0);
    _ramp = Tweens::To(this, 0, fullForce, _accelerationTime.Value(), [this](float force) { _force.SetValue(force); });
    _ramp.SetUpdate(TweenUpdate::Fixed);
}

Vector3 RigidbodyDriver::NextPush() const {
    float value = _force.Value();
    const auto aimAt = [&](Vector3 target) {
        const Vector3 offset = target - _rigidbody->Position();
        if (_maxDistanceToTarget > 0) value *= offset.Length() / _maxDistanceToTarget;
        return offset.Normalized();
    };

    Vector3 direction;
    switch (_directionType) {
        case DirectionTypes::Vector3: direction = _directionVector.Value(); break;
        case DirectionTypes::Transform: direction = _directionTransform->Forward(); break;
        case DirectionTypes::TargetVector3: direction = aimAt(_directionTargetVector.Value()); break;
        case DirectionTypes::TargetTransform: direction = aimAt(_directionTargetTransform->Position()); break;
    }

    Vector3 axis = AxisFor(direction);
    if (_roundDirectionToOneAxis && _directionType != DirectionTypes::Vector3) axis = AxisRound(axis);
    return Vector3(_ignoreXVelocity ? 0 : axis.x, _ignoreYVelocity ? 0 : axis.y, _ignoreZVelocity ? 0 : axis.z) * value;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
