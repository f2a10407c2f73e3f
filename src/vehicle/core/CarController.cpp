/*
 * Ties a car's engine, transmission, brakes and steering into one physics step and handles its
 * driver, its settings check and its tow hitch. The step reads the pedals once, in the engine
 * part, and the later parts work from the stored throttle and brake. Steering input and the
 * handbrake are instead asked of the driver on demand. The hitch is driven by triggers, which
 * remember the trailer at hand until a toggle couples it.
 */
#include "vehicle/core/CarController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/core/PlayerController.h"
#include "vehicle/core/TrailerController.h"
#include "vehicle/damage/DamageableObject.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(CarController);

void CarController::Describe(engine::Type<CarController>& type) {
    type.Extends<VehicleController>();
    type.Field("Engine", &CarController::Engine);
    type.Field("StartEngineInAwake", &CarController::StartEngineInAwake);
    type.Field("StartEngineDellay", &CarController::StartEngineDellay, ranges::Durations);
    type.Field("EngineDamageableObject", &CarController::EngineDamageableObject);
    type.Field("Gearbox", &CarController::Gearbox);
    type.Field("Steer", &CarController::Steer);
    type.Field("SteerSpeedMultiplier", &CarController::SteerSpeedMultiplier, ranges::Factors);
    type.Field("SteerWheel", &CarController::SteerWheel);
    type.Field("SteerWheelMaxAngle", &CarController::SteerWheelMaxAngle, ranges::Angles);
    type.Field("TrailerConnectorMask", &CarController::TrailerConnectorMask);
    type.Field("TrailerConnectorPosition", &CarController::TrailerConnectorPosition);
    type.Operation("SetBlockControl", &CarController::SetBlockControl);
    type.Operation("EnterInCar", &CarController::EnterInCar);
    type.Operation("ExitFromCar", &CarController::ExitFromCar);
    type.Operation("StartEngine", &CarController::StartEngine);
    type.Operation("StopEngine", &CarController::StopEngine);
    type.Operation("NextGear", &CarController::NextGear);
    type.Operation("PrevGear", &CarController::PrevGear);
    type.Operation("TryConnectDisconnectTrailer", &CarController::TryConnectDisconnectTrailer);
}

namespace {
// A lighter body is flung about by its own wheels' springs: a motorcycle of 3 kg leaves the road at hundreds of metres
// a second. A car of 20 t sinks onto its wheels.
constexpr ValueRange VehicleMasses{4, 10'000};  // kg
// With less, a motorcycle stalls at walking pace in first gear.
constexpr float LeastStartingRatio = 2;
}  // namespace

// Returns the first problem found as text, or an empty string when all checks pass. The check for
// an empty list must stay first, since the next one reads the front gear. A first gear of 1.5 with
// a final drive of 1 comes to 1.5 and is refused; a final drive of 1.4 makes it 2.1, which passes.
std::string CarController::Validate() const {
    if (Gearbox.GearsRatio.empty()) return "Gearbox.GearsRatio needs a forward gear";
    if (const float starting = Gearbox.GearsRatio.front() * Gearbox.MainRatio; starting < LeastStartingRatio) {
        return fmt::format(
            "Gearbox: a first gear of {} with a final drive of {} comes to {}, and at least {} pulls away",
            Gearbox.GearsRatio.front(), Gearbox.MainRatio, starting, LeastStartingRatio);
    }
    const Ref<RigidBody> body = Find<RigidBody>();
    // A car without a body skips the mass check and is not refused for it.
    if (body && !VehicleMasses.Contains(body->Mass())) {
        return fmt::format("the RigidBody's Mass for a vehicle: {}", DescribeOutside(body->Mass(), VehicleMasses));
    }
    return "";
}

void CarController::Created() {
    VehicleController::Created();
    // A control assigned beforehand is kept; the search only fills a gap.
    if (!_carControl) _carControl = Find<ICarControl>();
    SetUpGearbox();
    SetUpEngine();
    SetUpSteering();
}

void CarController::PhysicsStep() {
    VehicleController::PhysicsStep();
    StepEngine();  // first: it reads the pedals for all that follows
    StepTransmission();
    StepBrakes();
    StepSteering();
    PoseSteerWheel();
}

// Reads as straight ahead when there is no driver or control is blocked, so callers need no check
// of their own.
float CarController::HorizontalControl() const {
    const ICarControl* control = ActiveControl();
    return control ? control->Horizontal() : 0;
}

bool CarController::InHandBrake() const {
    const ICarControl* control = ActiveControl();
    return control && control->HandBrake();
}

void CarController::EnterInCar() {
    PlayerController::GetOrCreatePlayerController()->EnterInCar(this);
}

void CarController::ExitFromCar() {
    // Uses Instance, not GetOrCreatePlayerController, so that leaving a car does not make a rig
    // just to exit with it.
    if (const Ref<PlayerController> rig = PlayerController::Instance()) rig->ExitFromCar();
}

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    _engineRPM = Engine.MinRPM;
    SetCurrentGear(0);
}

void CarController::TriggerEntered(Collider& other) {
    // The trailer is looked up on the collider's body, so a trigger without one is ignored.
    if (!TrailerConnectorMask.Contains(other.GetSceneObject().Layer()) || !other.Body()) return;
    _canConnectTrailer = true;
    _nearestTrailer = other.Body()->Find<TrailerController>();
}

void CarController::TriggerExited(Collider& other) {
    // Exits are ignored while a trailer is in tow. That keeps _nearestTrailer set, so the same
    // trailer can be hitched again right after it is let go.
    if (_connectedTrailer || !TrailerConnectorMask.Contains(other.GetSceneObject().Layer())) return;
    _canConnectTrailer = false;
    _nearestTrailer = nullptr;
}

void CarController::TryConnectDisconnectTrailer() {
    // The trailer in tow is tested first because _nearestTrailer usually still points to it; the
    // other order would hitch it again instead of releasing it.
    if (_connectedTrailer) {
        _connectedTrailer->ConnectVehicle(nullptr);
        _connectedTrailer = nullptr;
    } else if (_nearestTrailer) {
        _connectedTrailer = _nearestTrailer;
        _connectedTrailer->ConnectVehicle(this);
    } else {
        return;
    }
    // Runs after _connectedTrailer has changed, so listeners can tell hitching from unhitching by
    // it. With nothing to do, the return above skips them.
    OnConnectTrailer.Invoke();
}

}  // namespace Rudvane
