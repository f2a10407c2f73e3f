#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "foundation/values/Values.h"
#include "utils/sensing/ColliderChecker.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Glues the bodies that hit it to its own.
class Stickable : public engine::Component {
public:
    void Unstick();

    static void Describe(engine::Type<Stickable>& type);

protected:
    void CollisionEntered(const engine::Collision& collision) override;

private:
    ColliderChecker _colliderChecker;
    engine::Ref<engine::RigidBody> _rigidbody;
    IntValue _maxConnectionsCount;
    float _breakForce = engine::Infinity;   ///< N
    float _breakTorque = engine::Infinity;  ///< N m
    float _massScale = 1;
    float _connectedMassScale = 1;
    bool _enableCollisions = false;
    bool _enablePreprocessing = true;

    std::vector<engine::Ref<engine::FixedJoint>> _fixedJoints;
    std::vector<engine::Ref<engine::RigidBody>> _stickedRigidbodies;  ///< also those that have broken off since
    std::vector<engine::Ref<engine::RigidBody>> _released;
    std::int64_t _releaseStep = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
