#pragma once

#include "utils/motion/RigidbodyDriver.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Turns a body for a while, or until stopped, as if to roll it along the direction.
class RigidbodyTorquer : public RigidbodyDriver {
    engine::Vector3 _upVector;       ///< the torque's axis is this crossed with the direction
    FloatValue _maxAngularVelocity;  ///< rad/s, written to the body at each start

public:
    DRIVER_SETTING(UpVector, _upVector);
    DRIVER_SETTING(MaxAngularVelocity, _maxAngularVelocity);

    void StartTorque() { StartRun(); }
    void StopTorque() { StopRun(); }

    static void Describe(engine::Type<RigidbodyTorquer>& type);

private:
    std::string RoutineId() const override { return fmt::format("{}_TorqueRoutine", InstanceId()); }
    void PrepareBody() override { _rigidbody->SetMaxAngularVelocity(_maxAngularVelocity.Value()); }
    bool Ramps() const override { return true; }
    engine::Vector3 AxisFor(engine::Vector3 direction) const override { return Cross(_upVector, direction); }
    void Apply(engine::Vector3 push) override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
