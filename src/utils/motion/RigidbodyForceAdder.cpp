#include "utils/motion/RigidbodyForceAdder.h"

#include "utils/motion/RigidbodyHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void RigidbodyForceAdder::Describe(Type<RigidbodyForceAdder>& type) {
    type.Extends<RigidbodyDriver>();
    type.Field("_addForceAtPosition", &RigidbodyForceAdder::_addForceAtPosition);
    type.Field("_forcePositionType", &RigidbodyForceAdder::_forcePositionType);
    type.Field("_forceLocalVectorPosition", &RigidbodyForceAdder::_forceLocalVectorPosition, ranges::Offsets);
    type.Field("_forceTransformPosition", &RigidbodyForceAdder::_forceTransformPosition);
    type.Field("_maxVelocity", &RigidbodyForceAdder::_maxVelocity, ValueRange{0, ranges::Speeds.High});
    type.Operation("StartForce", &RigidbodyForceAdder::StartForce);
    type.Operation("StopForce", &RigidbodyForceAdder::StopForce);
}
ENGINE_REGISTER(RigidbodyForceAdder);

bool RigidbodyForceAdder::HasTargets() const {
    const bool needsPoint = _addForceAtPosition && _forcePositionType == ForcePositionTypes::TransformPosition;
    return RigidbodyDriver::HasTargets() && (!needsPoint || _forceTransformPosition);
}

void RigidbodyForceAdder::Apply(Vector3 push) {
    if (_addForceAtPosition)
        _rigidbody->AddForceAtPosition(push, ForcePosition(), _forceMode);
    else if (MovesKinematically())
        _rigidbody->MovePosition(GetTransform().Position() + push * Time::PhysicsStep());
    else if (_isLocal)
        _rigidbody->AddRelativeForce(push, _forceMode);
    else
        _rigidbody->AddForce(push, _forceMode);

    if (const float limit = _maxVelocity.Value(); limit > 0) LimitSpeed(*_rigidbody, limit);
}

Vector3 RigidbodyForceAdder::ForcePosition() const {
    if (_forcePositionType == ForcePositionTypes::TransformPosition) return _forceTransformPosition->Position();
    return _rigidbody->GetTransform().TransformPoint(_forceLocalVectorPosition.Value());
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
