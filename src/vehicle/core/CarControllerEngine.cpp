/*
 * Runs the engine: starting and stopping, throttle, RPM, rev limiter, turbo and boost. Each step
 * turns the pedals into an effective throttle, moves the RPM towards what the drive wheels ask
 * for, then updates turbo and boost. CurrentMotorTorque combines these stored values into one
 * factor, to be applied to MaxMotorTorque. A stopped engine takes a separate path that clears this
 * state and waits for enough throttle to crank.
 */
#include "engine/math/Random.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"
#include "vehicle/damage/DamageableObject.h"

namespace Rudvane {

using namespace engine;

namespace {
constexpr float ThrottleToStart = 0.5f;
constexpr float LightThrottle = 0.1f;  // below it the engine counts as coasting
constexpr float ThrottleForTurbo = 0.2f;
constexpr float FreeRevLead = 1000;  // RPM by which an unloaded engine's target runs ahead
constexpr float FullLoadGap = 300;   // RPM behind the target at which the load is 1
}  // namespace

void CarController::SetUpEngine() {
    _boostAmount = Engine.BoostAmount;
    if (!StartEngineInAwake) return;
    // Starts already idling, without the cranking delay or OnStartEngineAction.
    _engineIsOn = true;
    _engineRPM = Engine.MinRPM;
}

float CarController::EngineHealth() const {
    return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1;
}

float CarController::MaxMotorTorque() const {
    // The total is split evenly: 150 N m over two drive wheels is 75 each. A car with none gets 0
    // and avoids the division.
    return DriveWheels.empty() ? 0 : Engine.MaxMotorTorque / static_cast<float>(DriveWheels.size());
}

float CarController::CurrentMotorTorque() const {
    const float turbo = 1 + _currentTurbo * Engine.TurboAdditionalTorque;
    const float boost = _inBoost ? 1 + Engine.BoostAdditionalPower : 1;
    const float traction = Steer.TCS > 0 ? _tcsMultiplayer : 1;
    // The bounds are reversed so that the factor falls with speed: a limit of 40 m/s gives 1 at
    // 20, 0.5 at 30 and 0 at 40.
    const float limit =
        Engine.SpeedLimit > 0 ? InverseLerp(Engine.SpeedLimit, Engine.SpeedLimit / 2, CurrentSpeed()) : 1;
    return Engine.MotorTorqueFromRpmCurve.Evaluate(_engineRPM * 0.001f) * turbo * boost * traction * limit;
}

void CarController::StartEngine() {
    // A call during cranking does nothing, so two routines never write the RPM at once.
    if (StartEngineRoutine.IsDone()) StartEngineRoutine = StartRoutine(CrankEngine());
}

Routine CarController::CrankEngine() {
    OnStartEngineAction.Invoke(StartEngineDellay);
    _engineRPM = 0;
    // A delay of 0 skips the loop and with it the division by the delay.
    for (float elapsed = 0; elapsed < StartEngineDellay;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float progress = Clamp01(elapsed / StartEngineDellay);
        // Squaring makes the revs rise slowly at first: halfway through, a MinRPM of 700 gives
        // 175.
        _engineRPM = Engine.MinRPM * progress * progress;
    }
    _engineRPM = Engine.MinRPM;
    // A damaged engine may fail to catch: at a health of 0.3 it starts only if the random value is
    // 0.3 or less.
    _engineIsOn = !EngineDamageableObject || EngineHealth() >= Service<Random>().Value();
}

void CarController::StopEngine() {
    // Without this, a routine still cranking would switch the engine on again when it finished.
    StartEngineRoutine.Stop();
    _engineIsOn = false;
    _engineRPM = 0;
    OnStopEngineAction.Invoke();
}

void CarController::PlayBackfireWithProbability(float probability) {
    if (probability >= Service<Random>().Value()) BackFireAction.Invoke();
}

void CarController::StepEngine() {
    if (!_engineIsOn) return StepStoppedEngine();

    ReadPedals();
    ControlTraction();
    // Comes after ControlTraction, which therefore compares LightThrottle with the driver's
    // throttle and not with one weakened by damage.
    _currentAcceleration *= EngineHealth();

    _engineLoad = 0;
    if (InCutOff) StepCutOff();
    // Tested afresh, not as an else: StepCutOff may have just ended the cut, and the engine then
    // follows the wheels in the same step. During a cut the load stays at the 0 set above.
    if (!InCutOff) FollowWheels();
    if (_engineRPM >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        InCutOff = true;
        CutOffTimer = Engine.CutOffTime;
    }

    if (Engine.EnableTurbo) StepTurbo();
    StepBoost();
}

void CarController::StepStoppedEngine() {
    // CrankEngine is writing the RPM now, and the reset below would wipe it out.
    if (StartEngineRoutine.IsRunning()) return;
    _engineRPM = _engineLoad = _currentTurbo = _currentBrake = _currentAcceleration = 0;
    _inBoost = false;
    if (_carControl && _carControl->Acceleration() > ThrottleToStart) StartEngine();
}

void CarController::ReadPedals() {
    const ICarControl* control = ActiveControl();
    _currentAcceleration = control ? control->Acceleration() : 0;
    _currentBrake = control ? control->BrakeReverse() : 0;
    // In automatic reverse the brake pedal drives and the throttle pedal brakes. After the swap,
    // _currentAcceleration means drive in either direction.
    if (Gearbox.AutomaticGearBox && _CurrentGear < 0) std::swap(_currentAcceleration, _currentBrake);
}

void CarController::ControlTraction() {
    _tcsMultiplayer = 1;
    if (Steer.TCS <= 0 || _currentAcceleration <= LightThrottle || DriveWheels.empty()) return;
    float slipSum = 0;
    for (const Ref<Wheel>& wheel : DriveWheels) slipSum += wheel->ForwardSlipNormalized();
    // At strength 1, a mean slip of 1 passes full torque, 1.25 half and 1.5 none. At strength 3, a
    // mean slip of 0.25 already halves it.
    _tcsMultiplayer = Clamp01(4 - Steer.TCS - 2 * slipSum / static_cast<float>(DriveWheels.size()));
}

void CarController::StepCutOff() {
    if (CutOffTimer > 0) {
        CutOffTimer -= Time::Delta();
        _engineRPM = Lerp(_engineRPM, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * Time::Delta());
    } else {
        _engineRPM = Engine.TargetCutOffRPM;
        InCutOff = false;
    }
}

void CarController::FollowWheels() {
    _targetRPM = Clamp(WantedRPM(), Engine.MinRPM, Engine.MaxRPM);
    const bool pulling = std::abs(_currentAcceleration) > LightThrottle && _targetRPM > _engineRPM;
    const float rate = pulling ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
    // Taken before the RPM moves, which would shrink the gap. At full throttle, 150 RPM behind the
    // target is a load of 0.5, and 300 or more is 1.
    _engineLoad = Clamp((_targetRPM - _engineRPM) / FullLoadGap, -1, 1) * _currentAcceleration;
    _engineRPM = Lerp(_engineRPM, _targetRPM, rate * Time::Delta());
}

float CarController::WantedRPM() const {
    if (_CurrentGear == -1 && !Gearbox.HasRGear) return 0;

    float rpmSum = 0;
    float turning = 0;
    for (const Ref<Wheel>& wheel : DriveWheels) {
        if (!wheel->IsEnabled()) continue;
        rpmSum += wheel->RPM();
        ++turning;
    }
    const float wheelRPM = turning > 0 ? rpmSum / turning : Engine.MinRPM;
    // The product is positive only when the wheels turn the way the gear drives, so neutral or
    // rolling against the gear lets the engine rev freely. Coupled, 500 wheel RPM at a ratio of 8
    // ask for 4000; free, 700 RPM at half throttle ask for 850. FollowWheels raises results below
    // MinRPM to it.
    const bool coupled = wheelRPM * static_cast<float>(_CurrentGear) > 0 || InHandBrake();
    return coupled ? std::abs(wheelRPM * RatioOf(_CurrentGear)) : (_engineRPM + FreeRevLead) * _currentAcceleration;
}

void CarController::StepTurbo() {
    const float spool = Clamp01(_engineRPM / Engine.CutOffRPM);
    const float goal = InChangeGear() || _currentAcceleration < ThrottleForTurbo ? 0 : spool;
    // Spool sets both the goal and the rate of rise, so the turbo lags at low revs: at 3400 of
    // 6800 RPM, the goal is 0.5 and a TurboIncreaseSpeed of 3 acts as 1.5.
    const float rate = goal > _currentTurbo ? spool * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    _currentTurbo = Lerp(_currentTurbo, goal, rate * Time::Delta());
}

void CarController::StepBoost() {
    const ICarControl* control = ActiveControl();
    _inBoost = Engine.EnableBoost && control && control->Boost() && _boostAmount > 0;
    // Stops at exactly 0, which ends the boost on the next step.
    if (_inBoost) _boostAmount = std::max(_boostAmount - Time::Delta(), 0.0f);
}

}  // namespace Rudvane
