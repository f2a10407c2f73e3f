/*
 * Moves or turns an object by writing to its transform, without physics. The follower and the
 * drifting mover are subscribed in Started to the stream that StreamOf picks for their update
 * type, and that choice is fixed from then on; LookAtTarget instead works in the late frame step.
 * A follow first counts off the calls to skip, then sets the position and after it the rotation,
 * both with the same smoothing share.
 */
#include "utils/motion/TransformMovers.h"

#include "engine/core/Stream.h"
#include "engine/render/Camera.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

using helpful::UpdateType;

namespace {

Stream StreamOf(UpdateType moment) {
    switch (moment) {
        case UpdateType::PerPhysicsStep: return Stream::PhysicsStep;
        case UpdateType::PerFrameLate: return Stream::LateFrame;
        case UpdateType::EndOfFrame: return Stream::EndOfFrame;
        default: return Stream::Frame;
    }
}

// Empty while there is no main camera. Both callers ask once, on starting, so a later change of
// camera is not followed.
Ref<Transform> MainCameraTransform() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace

void TransformFollower::Describe(Type<TransformFollower>& type) {
    type.Field("_isFollowMainCamera", &TransformFollower::_isFollowMainCamera);
    type.Field("FollowTarget", &TransformFollower::FollowTarget);
    type.Field("_updateType", &TransformFollower::_updateType);
    type.Field("_offset", &TransformFollower::_offset, ranges::Offsets);
    type.Field("_isLocalOffset", &TransformFollower::_isLocalOffset);
    type.Field("_isXFollow", &TransformFollower::_isXFollow);
    type.Field("_isYFollow", &TransformFollower::_isYFollow);
    type.Field("_isZFollow", &TransformFollower::_isZFollow);
    type.Field("_isKeepSameRotation", &TransformFollower::_isKeepSameRotation);
    type.Field("_isXFollowRot", &TransformFollower::_isXFollowRot);
    type.Field("_isYFollowRot", &TransformFollower::_isYFollowRot);
    type.Field("_isZFollowRot", &TransformFollower::_isZFollowRot);
    type.Field("_smoothFollow", &TransformFollower::_smoothFollow);
    type.Field("_followSpeed", &TransformFollower::_followSpeed, ranges::Factors);
    type.Field("_maxDistance", &TransformFollower::_maxDistance, ranges::Sizes);
    type.Field("_destroyOnMainTargetNull", &TransformFollower::_destroyOnMainTargetNull);
    type.Field("_framesToPass", &TransformFollower::_framesToPass, engine::ranges::Frames);
    type.Property("IsFollowing", &TransformFollower::IsFollowing, &TransformFollower::SetIsFollowing);
}
ENGINE_REGISTER(TransformFollower);

void TransformFollower::Started() {
    if (_isFollowMainCamera && !FollowTarget) FollowTarget = MainCameraTransform();
    Subscribe(StreamOf(_updateType), [this] { Follow(); });
}

void TransformFollower::Follow() {
    if (!_isFollowing) return;
    // With _framesToPass at 2, two calls only count and the third follows. A missing target leaves
    // the count full, so following resumes on the first call after one is set.
    if (_framesPassed < _framesToPass) {
        ++_framesPassed;
    } else if (FollowTarget) {
        _framesPassed = 0;
        // At 0.02 s and a speed of 5 the share is 0.1. The clamp keeps a long frame from carrying
        // the object past its goal.
        const float share = Clamp01(Time::Delta() * _followSpeed);
        FollowPosition(share);
        if (_isKeepSameRotation) FollowRotation(share);
    } else if (_destroyOnMainTargetNull) {
        GetSceneObject().Destroy();
    }
}

void TransformFollower::FollowPosition(float share) {
    const Vector3 own = GetTransform().Position();
    const Vector3 target = FollowTarget->Position();
    const Vector3 point = _isLocalOffset ? FollowTarget->TransformPoint(_offset) : target + _offset;
    Vector3 next{_isXFollow ? point.x : own.x, _isYFollow ? point.y : own.y, _isZFollow ? point.z : own.z};
    if (_smoothFollow) {
        next = Lerp(own, next, share);
        // Measured from the target itself and not from the offset point, over all three axes: with
        // a limit of 3 and the target at the origin, (4, 0, 0) is drawn in to (3, 0, 0). An offset
        // longer than the limit is therefore cut short.
        if (_maxDistance > 0) next = target + ClampLength(next - target, _maxDistance);
    }
    GetTransform().SetPosition(next);
}

void TransformFollower::FollowRotation(float share) {
    const Vector3 target = FollowTarget->EulerAngles();
    const bool isFollowed[] = {_isXFollowRot, _isYFollowRot, _isZFollowRot};
    Vector3 angles = GetTransform().EulerAngles();
    for (int axis = 0; axis < 3; ++axis)
        if (isFollowed[axis])
            angles[axis] = _smoothFollow ? LerpAngle(angles[axis], target[axis], share) : target[axis];
    GetTransform().SetEulerAngles(angles);
}

void TransformMover::Describe(Type<TransformMover>& type) {
    type.Field("_updateType", &TransformMover::_updateType);
    type.Field("_moveDirection", &TransformMover::_moveDirection, ranges::Directions);
    type.Field("_moveSpeed", &TransformMover::_moveSpeed, ranges::Speeds);
}
ENGINE_REGISTER(TransformMover);

void TransformMover::Started() {
    Subscribe(StreamOf(_updateType), [this] {
        // The direction is not normalised here, so its length counts: (0, 0.5, 0) at 4 m/s drifts
        // at 2 m/s.
        GetTransform().SetPosition(GetTransform().Position() + _moveDirection * _moveSpeed * Time::Delta());
    });
}

void LookAtTarget::Describe(Type<LookAtTarget>& type) {
    type.Field("LookAtTargetType", &LookAtTarget::LookAtTargetType);
    type.Field("TargetVector", &LookAtTarget::TargetVector, ranges::Positions);
    type.Field("TargetTransform", &LookAtTarget::TargetTransform);
    type.Field("LocalRotationOffset", &LookAtTarget::LocalRotationOffset, ranges::Angles);
}
ENGINE_REGISTER(LookAtTarget);

void LookAtTarget::Started() {
    // Replaces a TargetTransform set beforehand, even when there is no camera; the object then
    // keeps its rotation.
    if (LookAtTargetType == LookAtTargetTypes::MainCamera) TargetTransform = MainCameraTransform();
}

void LookAtTarget::LateFrameStep() {
    const bool looksAtPoint = LookAtTargetType == LookAtTargetTypes::Vector3;
    if (!looksAtPoint && !TargetTransform) return;

    Transform& own = GetTransform();
    own.LookAt(looksAtPoint ? TargetVector.Value() : TargetTransform->Position());
    // LookAt sets the rotation anew each time, so the offset does not pile up from frame to frame.
    if (LocalRotationOffset != Vector3::Zero) own.SetLocalEulerAngles(own.LocalEulerAngles() + LocalRotationOffset);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
