#pragma once

#include "engine/physics/RigidBody.h"
#include "foundation/values/Values.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Slows a body that is faster than `maxSpeed` m/s, and leaves any other at rest or as it is.
void LimitSpeed(engine::RigidBody& body, float maxSpeed);

/// Remembers how the body of its object moved before the latest step, and so before that step's collisions.
class RigidbodyCachedVelocities : public engine::Component {
public:
    engine::Ref<engine::RigidBody> Rigidbody() const { return _rigidbody; }
    engine::Vector3 CachedVelocity() const { return _cachedVelocity; }
    engine::Vector3 CachedAngularVelocity() const { return _cachedAngularVelocity; }

protected:
    void Created() override { _rigidbody = Find<engine::RigidBody>(); }
    void PhysicsStep() override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Vector3 _cachedVelocity;
    engine::Vector3 _cachedAngularVelocity;
};

/// Moves a kinematic body at a steady velocity.
class RigidbodyMover : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodyMover>& type);

protected:
    void PhysicsStep() override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Vector3 _moveDirection;  ///< world axes
    float _moveSpeed = 0;            ///< m/s
};

/// Sets how readily a body comes to rest.
class RigidbodySleepThresholdSetter : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodySleepThresholdSetter>& type);

protected:
    void Created() override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;  ///< left out, that of its own object
    float _sleepThreshold = 0;                  ///< J/kg
};

/// Keeps a body below a speed.
class RigidbodyVelocityClamper : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodyVelocityClamper>& type);

protected:
    void PhysicsStep() override;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    FloatValue _maxVelocity;  ///< m/s; 0 stops it
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
