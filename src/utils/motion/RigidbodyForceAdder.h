/*
 * Runs a force on a body by way of RigidbodyDriver. StartForce and StopForce only forward to the
 * base's StartRun and StopRun, and the private overrides are reached through the base, so the run
 * itself is steered there and this class supplies what is particular to a force.
 */
#pragma once

#include "utils/motion/RigidbodyDriver.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Pushes a body for a while, or until stopped.
class RigidbodyForceAdder : public RigidbodyDriver {
public:
    ENGINE_NESTED_ENUM(ForcePositionTypes, LocalVectorPosition, TransformPosition);

private:
    bool _addForceAtPosition = false;
    ForcePositionTypes _forcePositionType = ForcePositionTypes::LocalVectorPosition;
    Vector3Value _forceLocalVectorPosition;  ///< in the body's space
    engine::Ref<engine::Transform> _forceTransformPosition;
    FloatValue _maxVelocity;  ///< m/s; 0 is no limit

public:
    DRIVER_SETTING(AddForceAtPosition, _addForceAtPosition);
    DRIVER_SETTING(ForcePositionType, _forcePositionType);
    DRIVER_SETTING(ForceLocalVectorPosition, _forceLocalVectorPosition);
    DRIVER_SETTING(ForceTransformPosition, _forceTransformPosition);
    DRIVER_SETTING(MaxVelocity, _maxVelocity);

    void StartForce() { StartRun(); }
    void StopForce() { StopRun(); }

    static void Describe(engine::Type<RigidbodyForceAdder>& type);

private:
    // The suffix keeps this id apart from that of a torquer: instance 42 gives 42_ForceRoutine.
    std::string RoutineId() const override { return fmt::format("{}_ForceRoutine", InstanceId()); }
    // An acceleration time of exactly 0 means no ramp.
    bool Ramps() const override { return _accelerationTime.Value() != 0; }
    bool HasTargets() const override;
    void Apply(engine::Vector3 push) override;
    engine::Vector3 ForcePosition() const;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
