#pragma once

#include "engine/physics/WheelCollider.h"
#include "vehicle/damage/MoveableDO.h"

namespace Rudvane {

class VehicleController;
struct GroundConfig;

/// All that `Wheel` and the game's variant of it share. On top of the wheel collider it adds averaged slips, the
/// ground's grip, brakes that ease in, an anti-roll bar, the visible wheel, and damage that bends it and drops it.
class WheelBase : public MoveableDO {
public:
    float SteerPercent = 0;  ///< share of the car's steer angle; negative steers the other way
    bool DriveWheel = false;
    float MaxBrakeTorque = 0;  ///< N m
    bool HandBrakeWheel = false;
    float BrakeSpeed = 2;  ///< share of the missing brake torque gained per second

    engine::Ref<engine::Transform> WheelView;  ///< a child; its own children are the rim and the tyre
    engine::Ref<engine::Transform> WheelHub;   ///< optional: follows the wheel without spinning
    float MaxVisualDamageAngle = 5;            ///< degrees the view is bent when the health is used up

    float AntiRollBar = 0;                 ///< oscillates from about 8
    engine::Ref<WheelBase> AntiRollWheel;  ///< optional: the other wheel of the axle
    float MaxSuspensionWheelAngle = 0;     ///< degrees of camber over the whole travel
    bool DependentSuspension = false;      ///< a rigid axle: both wheels share one camber

    const engine::Ref<engine::WheelCollider>& WheelCollider() const { return _collider; }
    float Radius() const { return _collider->Radius; }
    engine::Vector3 LocalPositionOnAwake() const { return _localPositionOnAwake; }
    bool IsSteeringWheel() const { return SteerPercent != 0; }
    bool IsGrounded() const { return !IsDead() && _collider->IsGrounded(); }
    virtual float RPM() const { return _collider->Rpm(); }

    // Running averages, never negative. A normalised slip is 1 where the tyre grips best.
    float CurrentForwardSlip() const { return _slips.Forward; }
    float CurrentSidewaysSlip() const { return _slips.Sideways; }
    float CurrentMaxSlip() const { return std::max(_slips.Forward, _slips.Sideways); }
    float ForwardSlipNormalized() const { return _slips.ForwardNormalized; }
    float SidewaysSlipNormalized() const { return _slips.SidewaysNormalized; }
    float SlipNormalized() const { return _slips.Normalized; }
    bool HasForwardSlip() const { return _slips.Forward > _collider->ForwardFriction.AsymptoteSlip; }
    bool HasSideSlip() const { return _slips.Sideways > _collider->SidewaysFriction.AsymptoteSlip; }
    float WheelTemperature() const { return _temperature; }  ///< 0 to 1; rises while the tyre slides

    float SuspensionPos() const { return _suspensionPos; }  ///< 0 extended to 1 compressed
    float PrevSuspensionPos() const { return _prevSuspensionPos; }
    float SuspensionPosDiff() const { return _suspensionPos - _prevSuspensionPos; }

    /// The latest contact with the ground.
    const engine::WheelHit& GetHit() const { return _hit; }
    engine::Vector3 HitPoint() const { return _hitPoint; }

    /// Tells the effects to break off their tyre marks.
    bool StopEmitFX() const { return _stopEmitFX; }
    void SetStopEmitFX(bool value) { _stopEmitFX = value; }

    static std::shared_ptr<const GroundConfig> DefaultGroundConfig();
    const std::shared_ptr<const GroundConfig>& CurrentGroundConfig() const { return _groundConfig; }
    void SetCurrentGroundConfig(std::shared_ptr<const GroundConfig> config);

    /// N m. A wheel that is not driven ignores it, unless forced.
    void SetMotorTorque(float motorTorque, bool forceSetTroque = false);
    void SetSteerAngle(float steerAngle);
    /// As a share of `MaxBrakeTorque`.
    void SetBrakeTorque(float brakeTorque) { CurrentBrakeTorque = MaxBrakeTorque * brakeTorque; }
    void SetHandBrake(bool handBrake) { CurrentBrakeTorque = handBrake && HandBrakeWheel ? MaxBrakeTorque : 0; }

    void SetDamage(float damage) override;
    void RestoreObject() override;

    static void Describe(engine::Type<WheelBase>& type);

protected:
    void Created() override;
    void PhysicsStep() override;
    /// Poses the view.
    void LateFrameStep() override;
    void DoDeath() override;

    /// Takes `Position` and `LocalPosition` from the collider.
    void ReadPose();
    /// Advances `CurrentRotateAngle` by this frame's spin and gives it as a rotation.
    engine::Quaternion AdvanceSpin();

    engine::Ref<VehicleController> Vehicle;
    engine::Vector3 Position;       ///< of the hub, in the world
    engine::Vector3 LocalPosition;  ///< of the hub, in this object's space
    float CurrentRotateAngle = 0;   ///< degrees

private:
    struct Slips {
        float Forward = 0;
        float Sideways = 0;
        float ForwardNormalized = 0;
        float SidewaysNormalized = 0;
        float Normalized = 0;
    };

    void ConfigureSubsteps();
    void ReadContact(const engine::WheelHit& hit);
    void LoseContact();
    float MeasureSuspension() const;
    void ApplyGrip();
    void EaseBrake();
    void ApplyAntiRoll();
    float CamberAngle() const;
    void OnVehicleReset();

    engine::Ref<engine::WheelCollider> _collider;
    engine::Vector3 _localPositionOnAwake;
    Slips _slips;
    float _temperature = 0;
    float _suspensionPos = 0;
    float _prevSuspensionPos = 0;
    engine::WheelHit _hit;
    engine::Vector3 _hitPoint;
    bool _stopEmitFX = false;
    std::shared_ptr<const GroundConfig> _groundConfig;
    float GroundStiffness = 0;
    float CurrentBrakeTorque = 0;  ///< N m asked for

    std::vector<engine::Ref<engine::Transform>> ViewChilds;
    std::vector<engine::Quaternion> InitialChildRotations;
    engine::Ref<engine::Transform> InitialParent;
};

}  // namespace Rudvane
