#pragma once

#include "engine/animation/Tween.h"
#include "engine/physics/RigidBody.h"
#include "foundation/timers/TimersController.h"
#include "utils/motion/CustomRigidbodyConstraints.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Declares the getter and the setter of a driver's setting.
#define DRIVER_SETTING(Name, field)         \
    auto& Name() {                          \
        return field;                       \
    }                                       \
    void Set##Name(decltype(field) value) { \
        field = std::move(value);           \
    }                                       \
    static_assert(true)

/// What the force adder and the torquer share: a timed run that acts on one body at every physics step.
class RigidbodyDriver : public engine::Component {
public:
    ENGINE_NESTED_ENUM(DirectionTypes, Vector3, Transform, TargetVector3, TargetTransform);

protected:
    bool _onStart = false;
    CustomRigidbodyConstraints _rigidbodyConstraints = CustomRigidbodyConstraints::None;  ///< written at each start
    engine::Ref<engine::RigidBody> _rigidbody;
    DirectionTypes _directionType = DirectionTypes::Vector3;
    Vector3Value _directionVector;  ///< its length scales the push
    engine::Ref<engine::Transform> _directionTransform;
    Vector3Value _directionTargetVector;
    engine::Ref<engine::Transform> _directionTargetTransform;
    float _maxDistanceToTarget = 0;  ///< m at which a target gives the set force; at 0 distance plays no part
    bool _isLocal = false;
    bool _roundDirectionToOneAxis = false;
    FloatValue _force;  ///< on a kinematic body, VelocityChange makes it a speed
    engine::ForceMode _forceMode = engine::ForceMode::Force;
    FloatValue _accelerationTime;  ///< s over which a VelocityChange ramps up
    bool _ignoreXVelocity = false;
    bool _ignoreYVelocity = false;
    bool _ignoreZVelocity = false;
    TimerInfo _forceTime;
    bool _infinityForceTime = false;

public:
    DRIVER_SETTING(OnStart, _onStart);
    DRIVER_SETTING(RigidbodyConstraints, _rigidbodyConstraints);
    DRIVER_SETTING(Rigidbody, _rigidbody);
    DRIVER_SETTING(DirectionType, _directionType);
    DRIVER_SETTING(DirectionVector, _directionVector);
    DRIVER_SETTING(DirectionTransform, _directionTransform);
    DRIVER_SETTING(DirectionTargetVector, _directionTargetVector);
    DRIVER_SETTING(DirectionTargetTransform, _directionTargetTransform);
    DRIVER_SETTING(MaxDistanceToTarget, _maxDistanceToTarget);
    DRIVER_SETTING(IsLocal, _isLocal);
    DRIVER_SETTING(RoundDirectionToOneAxis, _roundDirectionToOneAxis);
    DRIVER_SETTING(Force, _force);
    DRIVER_SETTING(ForceMode, _forceMode);
    DRIVER_SETTING(AccelerationTime, _accelerationTime);
    DRIVER_SETTING(IgnoreXVelocity, _ignoreXVelocity);
    DRIVER_SETTING(IgnoreYVelocity, _ignoreYVelocity);
    DRIVER_SETTING(IgnoreZVelocity, _ignoreZVelocity);
    DRIVER_SETTING(ForceTime, _forceTime);
    DRIVER_SETTING(InfinityForceTime, _infinityForceTime);

    static void Describe(engine::Type<RigidbodyDriver>& type);

protected:
    void Started() override;

    /// Replaces a run that is under way.
    void StartRun();
    void StopRun();
    /// Whether a push is to be made as a kinematic move.
    bool MovesKinematically() const;

    virtual std::string RoutineId() const = 0;
    virtual void PrepareBody() {}
    virtual bool Ramps() const = 0;
    /// The vector along or about which a direction makes the driver act.
    virtual engine::Vector3 AxisFor(engine::Vector3 direction) const { return direction; }
    virtual bool HasTargets() const;
    virtual void Apply(engine::Vector3 push) = 0;

private:
    engine::Routine Run();
    void StartRamp();
    engine::Vector3 NextPush() const;

    engine::Tween _ramp;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
