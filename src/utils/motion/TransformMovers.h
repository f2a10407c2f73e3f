#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"
#include "foundation/names/Names.h"
#include "foundation/values/Values.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Keeps its object with another, on chosen axes, at once or smoothly.
class TransformFollower : public engine::Component {
public:
    engine::Ref<engine::Transform> FollowTarget;

    bool IsFollowing() const { return _isFollowing; }
    void SetIsFollowing(bool following) { _isFollowing = following; }

    static void Describe(engine::Type<TransformFollower>& type);

protected:
    void Started() override;

private:
    void Follow();
    void FollowPosition(float share);
    void FollowRotation(float share);

    bool _isFollowMainCamera = false;  ///< when it starts without a target
    helpful::UpdateType _updateType = helpful::UpdateType::PerFrame;
    engine::Vector3 _offset;
    bool _isLocalOffset = false;  ///< in the target's space
    bool _isXFollow = false;
    bool _isYFollow = false;
    bool _isZFollow = false;
    bool _isKeepSameRotation = false;
    bool _isXFollowRot = false;
    bool _isYFollowRot = false;
    bool _isZFollowRot = false;
    bool _smoothFollow = false;
    float _followSpeed = 0;  ///< share of the way per second
    float _maxDistance = 0;  ///< m that a smooth follower may be from the target; 0 is no limit
    bool _destroyOnMainTargetNull = false;
    int _framesToPass = 0;  ///< calls skipped between two follows

    int _framesPassed = 0;
    bool _isFollowing = true;
};

/// Lets its object drift.
class TransformMover : public engine::Component {
public:
    static void Describe(engine::Type<TransformMover>& type);

protected:
    void Started() override;

private:
    helpful::UpdateType _updateType = helpful::UpdateType::PerFrame;
    engine::Vector3 _moveDirection;  ///< world axes
    float _moveSpeed = 0;            ///< m/s
};

/// Keeps its object facing a point, another object or the camera.
class LookAtTarget : public engine::Component {
public:
    ENGINE_NESTED_ENUM(LookAtTargetTypes, Vector3, Transform, MainCamera);

    LookAtTargetTypes LookAtTargetType = LookAtTargetTypes::Vector3;
    Vector3Value TargetVector;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 LocalRotationOffset;  ///< degrees

    static void Describe(engine::Type<LookAtTarget>& type);

protected:
    void Started() override;
    void LateFrameStep() override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
