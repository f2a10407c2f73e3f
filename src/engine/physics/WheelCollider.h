#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/FrictionCurve.h"
#include "engine/scene/OriginWatcher.h"

namespace engine {

namespace simulation {
struct Wheel;
}  // namespace simulation

/// Where a tyre touched the ground in the last step.
struct WheelHit {
    Ref<engine::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    Vector3 Forward;         ///< the way the tyre rolls, along the ground
    Vector3 Sideways;        ///< to its right
    float Force = 0;         ///< N of load
    float ForwardSlip = 0;   ///< (rim speed - ground speed) / ground speed: positive in wheelspin, -1 when locked
    float SidewaysSlip = 0;  ///< sideways speed / ground speed: positive when sliding to the right
};

/// A wheel's place and turn in the world, with steering and spin.
struct WheelPose {
    Vector3 Position;
    Quaternion Rotation;
};

/// A sprung wheel with a tyre, on the nearest rigid body above it. It feels for the ground with a ray and has no solid
/// shape. The hub travels from `Center`, fully compressed, down by `SuspensionDistance`. Its object may move at run
/// time, and the fields may change from step to step; lengths are metres, whatever the object's scale.
class WheelCollider : public Component, public OriginWatcher {
public:
    Vector3 Center;  ///< local
    float Radius = 0.5f;
    float Mass = 20;                  ///< kg; gives the spin its inertia and does not weigh on the body
    float SuspensionDistance = 0.3f;  ///< m of travel, ending in a rigid stop
    float Spring = 35000;             ///< N/m from full extension: at rest it sinks by its load / Spring
    float Damper = 4500;              ///< N s/m
    float SpinDamping = 0.25f;        ///< N m per rad/s
    float RollingResistance = 0.01f;  ///< drag per load
    float GripHeight = 0;             ///< m above the ground at which the tyre pulls; higher means less roll and dive
    FrictionCurve ForwardFriction;
    FrictionCurve SidewaysFriction{.ExtremumSlip = 0.2f, .AsymptoteSlip = 0.5f, .AsymptoteValue = 0.75f};

    WheelCollider();
    ~WheelCollider() override;

    /// N m; positive drives forward.
    void SetMotorTorque(float torque);
    /// N m, never negative.
    float BrakeTorque() const;
    void SetBrakeTorque(float torque);
    /// Degrees; positive turns right.
    float SteerAngle() const;
    void SetSteerAngle(float degrees);

    /// Revolutions per minute; positive when rolling forward, exactly 0 at rest.
    float Rpm() const;
    void SetRpm(float rpm);
    bool IsGrounded() const;
    std::optional<WheelHit> GroundHit() const;
    WheelPose WorldPose() const;
    /// Where `WorldPose` has the hub.
    Vector3 HubPosition() const;

    /// The most sub-steps that a step may take below and above a speed in m/s. The solver takes no more than it needs.
    void ConfigureSubsteps(float speedThreshold, int below, int above);

    std::string Validate() const override;
    void SceneShifted(Vector3 offset) override;

    static void Describe(Type<WheelCollider>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void ParentChanged() override;

private:
    friend class PhysicsSystem;

    /// Hands the present settings and place to the simulation.
    void Prepare();
    bool HasUsableSettings() const;
    void Unmount();

    std::unique_ptr<simulation::Wheel> _wheel;
    Ref<RigidBody> _body;
    float _substepThreshold = 0;
    int _substepsBelow = 4;
    int _substepsAbove = 4;
    bool _isRefused = false;
};

}  // namespace engine
