#pragma once

#include "vehicle/core/CarController.h"

namespace Rudvane {

/// How a motorcycle leans, flies, reverses and crashes.
struct BikeConfig {
    engine::Curve SpeedRollAngle;               ///< the largest lean in degrees, by m/s
    engine::Curve RollAngualrLimit;             ///< the roll rate in rad/s, by degrees of missing lean
    float WheelOffsetInMaxRoll = 0.1f;          ///< m that the wheels shift sideways at 90 degrees
    float MaxHeightDiffWheelsForChangeCom = 1;  ///< m between the wheels' heights at which leaning has no more effect
    float MaxPitchAngularInAir = 2;             ///< rad/s² at full pitch
    float MaxYawAngularInAir = 2;               ///< rad/s² at full steering, while the front wheel is in the air
    float MaxReverseSpeedForCrash = 5;          ///< m/s
    float MaxSqrGForceForCrash = 100;           ///< (m/s)² of change in one step
    float TargetReverseSpeed = 3;               ///< m/s

    static void Describe(engine::Type<BikeConfig>& type);
};

/// A car on two wheels, front first, that is held up by driving its roll rate towards a lean angle.
class BikeBase : public CarController {
public:
    using BikeConfig = Rudvane::BikeConfig;

    BikeConfig Bike;
    engine::Ref<engine::Transform> Handlebar;
    engine::Ref<engine::Transform> FrontFork;
    engine::Ref<engine::Transform> RearForkParent;  ///< the swing arm's pivot; made when it is left out
    engine::Ref<engine::Transform> RearFork;
    engine::Ref<engine::Transform> FrontComPosition;  ///< the centre of mass when leaning forward
    engine::Ref<engine::Transform> RearComPosition;
    engine::CallbackList<> OnCrashAction;

    /// From a crash until `ResetVehicle`. It blocks the controls and ends the balancing.
    bool InCrash() const { return _inCrash; }
    Wheel& FrontWheel() const { return *Wheels.at(0); }
    Wheel& RearWheel() const { return *Wheels.at(1); }

    void ResetVehicle() override;
    void RestoreVehicle() override;

    static void Describe(engine::Type<BikeBase>& type);

protected:
    /// The direction from which the lean is measured.
    virtual engine::Vector3 LeanReference() const = 0;
    virtual bool ShiftsWeightOnGround() const = 0;
    engine::Vector3 MeanGroundNormal() const;

    void Created() override;
    void PhysicsStep() override;
    /// Poses the handlebar and the forks.
    void LateFrameStep() override;

private:
    bool HasCrashed(engine::Vector3 velocity, engine::Vector3 previous) const;
    void Crash();
    void ReadRider();
    void ShiftWeight(float pitch);
    void Reverse(engine::Vector3 velocity);
    void Balance();

    bool _inCrash = false;
    engine::Vector3 PrevVelocity;  ///< local
    float AdditionalPitchAngular = 0;
    float AdditionalYawAngular = 0;
    engine::Quaternion HandlebarAwakeRotation;
    engine::Vector3 FrontForkAwakePosition;
    engine::Quaternion RearForkAwakeLockRotation;
};

/// The package's motorcycle: in the air it rolls back upright.
class BikeController : public BikeBase {
public:
    std::string Validate() const override {
        return FrontFork && RearFork ? CarController::Validate() : "this motorcycle needs both forks";
    }

protected:
    engine::Vector3 LeanReference() const override {
        return VehicleIsGrounded() ? MeanGroundNormal() : engine::Vector3::Up;
    }
    bool ShiftsWeightOnGround() const override { return true; }
};

}  // namespace Rudvane

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

/// The game's motorcycle: in the air it keeps its lean, unless the rider steers.
class CustomBikeController : public Rudvane::BikeBase {
public:
    bool ControlPitchOnlyInAir = false;

    static void Describe(engine::Type<CustomBikeController>& type);

protected:
    engine::Vector3 LeanReference() const override;
    bool ShiftsWeightOnGround() const override { return !ControlPitchOnlyInAir; }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
