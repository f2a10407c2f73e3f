#pragma once

#include "vehicle/core/CarConfigs.h"
#include "vehicle/core/ICarControl.h"
#include "vehicle/core/VehicleController.h"

namespace Rudvane {

class DamageableObject;
class TrailerController;

/// A vehicle with an engine, a gearbox, brakes, steering and a tow hitch. Each of these has a source file of its own.
class CarController : public VehicleController {
public:
    using EngineConfig = Rudvane::EngineConfig;
    using GearboxConfig = Rudvane::GearboxConfig;
    using SteerConfig = Rudvane::SteerConfig;

    // Control

    const engine::Ref<ICarControl>& CarControl() const { return _carControl; }
    void SetCarControl(engine::Ref<ICarControl> control) { _carControl = control; }
    /// While set, the drivetrain hears nothing of the driver.
    bool BlockControl() const { return _blockControl; }
    void SetBlockControl(bool block) { _blockControl = block; }
    float HorizontalControl() const;
    bool InHandBrake() const;

    /// Hands this car to the player rig, which is made if there is none.
    void EnterInCar();
    void ExitFromCar();
    void ResetVehicle() override;

    // Engine

    EngineConfig Engine;
    bool StartEngineInAwake = false;
    float StartEngineDellay = 0.5f;                        ///< s that starting takes
    engine::Ref<DamageableObject> EngineDamageableObject;  ///< optional; its health scales the throttle

    engine::CallbackList<float> OnStartEngineAction;  ///< with the seconds that starting takes
    engine::CallbackList<> OnStopEngineAction;
    engine::CallbackList<> BackFireAction;

    void StartEngine();
    void StopEngine();
    void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
    void PlayBackfireWithProbability(float probability);

    bool EngineIsOn() const { return _engineIsOn; }
    float EngineRPM() const { return _engineRPM; }
    float TargetRPM() const { return _targetRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    float MaxRPM() const { return Engine.MaxRPM; }
    float EngineLoad() const { return _engineLoad; }                    ///< -1 to 1; positive while it pulls
    float CurrentAcceleration() const { return _currentAcceleration; }  ///< the throttle in effect, 0 to 1
    float CurrentBrake() const { return _currentBrake; }                ///< the brake in effect, 0 to 1
    float CurrentTurbo() const { return _currentTurbo; }                ///< 0 to 1
    float BoostAmount() const { return _boostAmount; }                  ///< s left
    bool InBoost() const { return _inBoost; }
    float TCSMultiplayer() const { return _tcsMultiplayer; }  ///< the share of torque that traction control lets pass
    float EngineHealth() const;                               ///< 0 to 1
    float CurrentMotorTorque() const;                         ///< a factor of `MaxMotorTorque`
    float MaxMotorTorque() const;                             ///< N m for each drive wheel

    void SetEngineIsOn(bool value) { _engineIsOn = value; }
    void SetEngineRPM(float value) { _engineRPM = value; }
    void SetTargetRPM(float value) { _targetRPM = value; }
    void SetEngineLoad(float value) { _engineLoad = value; }
    void SetCurrentAcceleration(float value) { _currentAcceleration = value; }
    void SetCurrentBrake(float value) { _currentBrake = value; }
    void SetCurrentTurbo(float value) { _currentTurbo = value; }
    void SetBoostAmount(float value) { _boostAmount = value; }
    void SetInBoost(bool value) { _inBoost = value; }
    void SetTCSMultiplayer(float value) { _tcsMultiplayer = value; }

    // Gearbox

    GearboxConfig Gearbox;
    engine::CallbackList<int> OnChangeGearAction;

    int CurrentGear() const { return _CurrentGear; }  ///< -1 reverse, 0 neutral, then forward
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return _CurrentGear + 1; }
    bool InChangeGear() const { return ChangeGearTimer > 0; }
    void NextGear();
    void PrevGear();

    // Brakes

    /// Whether anti-lock freed a wheel in this step.
    bool ABSIsActive() const { return _absIsActive; }

    // Steering

    SteerConfig Steer;
    float SteerSpeedMultiplier = 1;
    engine::Ref<engine::Transform> SteerWheel;  ///< optional: the one in the cockpit
    float SteerWheelMaxAngle = 0;               ///< degrees it turns at full lock

    float CurrentSteerAngle() const { return _currentSteerAngle; }  ///< degrees, positive to the right

    // Trailer

    engine::LayerMask TrailerConnectorMask;                   ///< layers of the trailers' coupling triggers
    engine::Ref<engine::Transform> TrailerConnectorPosition;  ///< a direct child
    engine::CallbackList<> OnConnectTrailer;                  ///< after hitching and after unhitching

    bool CanConnectTrailer() const { return _canConnectTrailer; }
    const engine::Ref<TrailerController>& ConnectedTrailer() const { return _connectedTrailer; }
    const engine::Ref<TrailerController>& NearestTrailer() const { return _nearestTrailer; }
    virtual void TryConnectDisconnectTrailer();
    /// Whether `TryConnectDisconnectTrailer` would do anything now: a trailer is in tow, or at the hitch.
    bool CanHitchOrUnhitch() const { return _connectedTrailer || _nearestTrailer; }

    static void Describe(engine::Type<CarController>& type);
    std::string Validate() const override;

protected:
    void Created() override;
    void PhysicsStep() override;
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

private:
    /// The driver, unless there is none or control is blocked.
    const ICarControl* ActiveControl() const { return _blockControl ? nullptr : _carControl.Get(); }

    void SetUpEngine();
    void StepEngine();
    void StepStoppedEngine();
    void ReadPedals();
    void ControlTraction();
    void StepCutOff();
    void FollowWheels();
    float WantedRPM() const;
    void StepTurbo();
    void StepBoost();
    engine::Routine CrankEngine();

    void SetUpGearbox();
    void StepTransmission();
    void DriveTheWheels();
    void ShiftByRPM();
    void ShiftByPedals();
    /// With the final drive; 0 for a gear that the box does not have, which drives nothing.
    float RatioOf(int gear) const {
        const auto index = static_cast<std::size_t>(gear + 1);
        return index < AllGearsRatio.size() ? AllGearsRatio[index] : 0;
    }
    int TopGear() const { return static_cast<int>(AllGearsRatio.size()) - 2; }

    void StepBrakes();
    bool BothPedalsHeld() const { return _currentAcceleration > 0 && _currentBrake > 0; }

    void SetUpSteering();
    void StepSteering();
    bool NeedsDriftHelp() const;
    float SteerRate(bool helping) const;
    void HelpAngularVelocity();
    void TurnOnTheSpot();
    void PoseSteerWheel();

    engine::Ref<ICarControl> _carControl;
    bool _blockControl = false;

    bool _engineIsOn = false;
    float _engineRPM = 0;
    float _targetRPM = 0;
    float _engineLoad = 0;
    float _currentAcceleration = 0;
    float _currentBrake = 0;
    float _currentTurbo = 0;
    float _boostAmount = 0;
    bool _inBoost = false;
    float _tcsMultiplayer = 1;
    bool InCutOff = false;
    float CutOffTimer = 0;
    engine::RoutineHandle StartEngineRoutine;

    int _CurrentGear = 0;
    float ChangeGearTimer = 0;
    std::vector<float> AllGearsRatio;  ///< with the final drive: reverse (negative), neutral (0), first, ...
    std::vector<engine::Ref<Wheel>> DriveWheels;

    bool _absIsActive = false;

    float _currentSteerAngle = 0;
    float PrevSteerAngle = 0;
    float WheelMaxSteerAngle = 0;  ///< the largest share of the steer angle that a wheel takes
    float SteerWheelStartXAngle = 0;
    std::vector<engine::Ref<Wheel>> SteeringWheels;

    bool _canConnectTrailer = false;
    engine::Ref<TrailerController> _connectedTrailer;
    engine::Ref<TrailerController> _nearestTrailer;
};

}  // namespace Rudvane
