#pragma once

#include "vehicle/core/ICarControl.h"
#include "vehicle/core/InitializePlayer.h"

namespace Rudvane {

class CarLighting;

/// What the player's two input sources share: the six control values, which on-screen controls can also set, and the
/// commands to the bound car.
class PlayerCarInput : public InitializePlayer, public ICarControl {
public:
    float HorizontalChangeSpeed = 10;  ///< per second: how fast the steering follows its target

    engine::WiredEvent<> OnChangeViewAction;

    bool Initialize(engine::Ref<VehicleController> car) override;
    void Uninitialize() override;
    bool IsFirstPlayer() const { return _isFirstPlayer; }

    float Acceleration() const override { return _acceleration; }
    float BrakeReverse() const override { return _brakeReverse; }
    float Horizontal() const override { return _horizontal; }
    float Pitch() const override { return _pitch; }
    bool HandBrake() const override { return _handBrake; }
    bool Boost() const override { return _boost; }
    engine::Vector2 ViewDelta() const { return _viewDelta; }

    void SetSteer(float value) { TargetHorizontal = value; }
    virtual void SetAcceleration(float value) { _acceleration = value; }
    virtual void SetBrakeReverse(float value) { _brakeReverse = value; }
    virtual void SetPitch(float value) { _pitch = value; }
    void SetHandBrake(bool value) { _handBrake = value; }
    void SetBoost(bool value) { _boost = value; }
    void SetViewDelta(engine::Vector2 value) { _viewDelta = value; }

    // Each does nothing without the car, or the lighting, that it needs.
    void NextGear();
    void PrevGear();
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    void ConnectTrailer();
    void ResetCar();
    void RestoreCar();
    void ChangeView() { OnChangeViewAction.Invoke(); }
    void TryExitFromCar();

    static void Describe(engine::Type<PlayerCarInput>& type);

protected:
    /// The steering follows its target in physics steps, before the car reads it, so that a key held for the same
    /// time turns the car alike at every frame rate.
    void PhysicsStep() override;
    /// Where the steering would be after following its target for `seconds`.
    virtual float FollowSteer(float seconds) const;
    void SetHorizontal(float value) { _horizontal = value; }

    float TargetHorizontal = 0;

private:
    engine::Ref<Rudvane::CarLighting> CarLighting;
    bool _isFirstPlayer = false;
    float _acceleration = 0;
    float _brakeReverse = 0;
    float _horizontal = 0;
    float _pitch = 0;
    bool _handBrake = false;
    bool _boost = false;
    engine::Vector2 _viewDelta;
};

}  // namespace Rudvane
