#include "playtest/driving/Autopilot.h"

#include "engine/core/Phase.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Navigator.h"
#include "playtest/Script.h"
#include "playtest/driving/LaneChoice.h"
#include "playtest/driving/PlayerVehicle.h"
#include "playtest/driving/SpeedPlan.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace playtest {

using namespace engine;

namespace {

constexpr double LookInterval = 0.2;  // s
constexpr float LookReach = 50;       // m; moved further than this, by a shift of the origin, it looks again at once
constexpr Daring OnFourWheels{.Cornering = 11, .Braking = 7};
constexpr Daring OnTwoWheels{.Cornering = 8, .Braking = 6};

constexpr float AimDistance = 4;        // m ahead when standing
constexpr float AimSeconds = 0.45f;     // and so much driving further
constexpr float SlipPerLateral = 0.2f;  // degrees of extra steering per m/s² of cornering
constexpr float YawRateGain = 10;       // degrees of steering per rad/s of missing yaw rate
constexpr float PedalDelay = 0.2f;      // s until a pedal bites

constexpr float StuckSpeed = 1;        // m/s
constexpr float StuckPatience = 1.5f;  // s
constexpr float BackingTime = 1.6f;    // s

const Command AutopilotCommand("autopilot", [](ScriptLine& line) -> Action {
    return [engaged = line.TakeChoice("on", "off")](Run&) { Service<Autopilot>().SetEngaged(engaged); };
});

/// Radians from one direction to another as seen from above, positive to the right.
float Bearing(Vector3 from, Vector3 to) {
    return SignedAngle(from.WithY(0), to.WithY(0), Vector3::Up) * Deg2Rad;
}

float WheelBase(const Rudvane::CarController& car) {
    return std::abs(car.Wheels.front()->LocalPositionOnAwake().z - car.Wheels.back()->LocalPositionOnAwake().z);
}

}  // namespace

Autopilot::Autopilot() {
    OnPhase(Phase::Drawing).Add({this, &Autopilot::Step});  // like a player, it acts on what a frame shows
}

void Autopilot::SetEngaged(bool engaged) {
    InputFeed& feed = Service<Input>().Feed();
    if (engaged && !_padId) _padId = feed.ConnectPad("Autopilot");
    if (!engaged && _padId) feed.DisconnectPad(*std::exchange(_padId, std::nullopt));
    _nextLook = 0;
}

void Autopilot::Step() {
    if (!_padId) return;
    for (Rhythm& rhythm : _rhythms) rhythm.Watch();
    Send(LookAround() && !Service<Navigator>().HasScope() ? Drive() : Controls{});
}

bool Autopilot::LookAround() {
    const bool hasJumped = _car && Distance(_car->GetTransform().Position(), _lookedFrom) > LookReach;
    if (hasJumped || Time::UnscaledNow() >= _nextLook) {
        _nextLook = Time::UnscaledNow() + LookInterval;
        const Ref<Rudvane::CarController> previous = std::exchange(_car, FindPlayerVehicle());
        if (!_car) return false;
        if (_car != previous) _route = {};
        _lookedFrom = _car->GetTransform().Position();
        _route.Update(_lookedFrom);
        if (_route.Points().empty()) return false;
        FindRhythms(_rhythms);
        const Obstructions obstructions = FindObstructions(_route, *_car, _rhythms);
        _speedLimits = PlanSpeeds(_route, _car->Wheels.size() > 2 ? OnFourWheels : OnTwoWheels, obstructions.Fixed);
        _lane = ChooseLane(_route, _speedLimits, obstructions, *_car, _lane);
    }
    return _car && !_route.Points().empty();
}

Autopilot::Controls Autopilot::Drive() {
    if (_car->RB()->IsKinematic()) return {.Throttle = 1};  // a vehicle held at the start waits for any input
    if (!_car->VehicleIsGrounded()) return LevelInAir();

    const float progress = _route.ProgressAt(_car->GetTransform().Position());
    Controls controls{.Steer = SteerTowardsLane(progress)};
    WorkThePedals(progress, controls);
    return ShouldBackOut(controls) ? Controls{.Steer = -controls.Steer, .Brake = 1} : controls;
}

/// Steers along the arc that joins the direction of travel to a point ahead.
float Autopilot::SteerTowardsLane(float progress) const {
    const Transform& body = _car->GetTransform();
    const float speed = _car->CurrentSpeed();
    const Vector3 toAim = _route.PlaceAt(progress + AimDistance + speed * AimSeconds, _lane) - body.Position();
    const Vector3 travel = _car->VehicleDirection() == 1 ? _car->RB()->Velocity() + body.Forward() * 3 : body.Forward();
    const float bearing = Clamp(Bearing(travel, toAim), -Pi / 2, Pi / 2);
    const float curvature = 2 * std::sin(bearing) / std::max(toAim.Length(), 1.0f);

    const float missingYawRate = curvature * speed - _car->RB()->AngularVelocity().y;
    const float degrees = std::atan(WheelBase(*_car) * curvature) * Rad2Deg +
                          SlipPerLateral * curvature * speed * speed + YawRateGain * missingYawRate;
    const Rudvane::SteerConfig& steering = _car->Steer;
    const float fullLock =
        steering.MaxSteerAngle * (steering.EnableSteerLimit ? steering.SteerLimitCurve.Evaluate(speed) : 1);
    return Clamp(degrees / std::max(fullLock, 1.0f), -1, 1);
}

void Autopilot::WorkThePedals(float progress, Controls& controls) const {
    const float speed = _car->CurrentSpeed() * static_cast<float>(_car->VehicleDirection());
    float limit = Infinity;
    const std::size_t last = _route.IndexAt(progress + Route::Spacing + _car->CurrentSpeed() * PedalDelay);
    for (std::size_t index = _route.IndexAt(progress); index <= last; ++index)
        limit = std::min(limit, _speedLimits[index]);

    controls.Throttle = Clamp01(limit - speed);
    // Held at a standstill, the brake would engage reverse.
    controls.Brake = speed > StuckSpeed ? Clamp01((speed - limit) / 2) : 0;
}

/// Turns the nose to the direction of flight, and to the slope of the road where the flight will end.
Autopilot::Controls Autopilot::LevelInAir() const {
    const Transform& body = _car->GetTransform();
    const Vector3 spin = body.InverseTransformDirection(_car->RB()->AngularVelocity());
    std::size_t landing = _route.IndexAt(_route.ProgressAt(body.Position()) + _car->CurrentSpeed() / 2);
    while (_route.Points()[landing].Gap && landing + 1 < _route.Points().size()) ++landing;

    const Vector3 wantedUp = body.InverseTransformDirection(_route.Points()[landing].Up);
    const float noseDown = std::atan2(wantedUp.z, wantedUp.y);
    const float turnRight = _car->CurrentSpeed() > 5 ? Bearing(body.Forward(), _car->RB()->Velocity()) : 0;
    const float rollRight = std::atan2(wantedUp.x, wantedUp.y);  // which is what steering does to a motorcycle
    return {.Steer = Clamp(_car->Wheels.size() > 2 ? 4 * turnRight - 1.5f * spin.y : 0.6f * rollRight, -1, 1),
            .Pitch = Clamp(5 * noseDown - 1.5f * spin.x, -1, 1),
            .Throttle = 0.2f};
}

bool Autopilot::ShouldBackOut(const Controls& wanted) {
    _backingSeconds -= Time::Delta();
    const bool stuck = _backingSeconds <= 0 && wanted.Throttle > 0.5f && _car->CurrentSpeed() < StuckSpeed;
    _stuckSeconds = stuck ? _stuckSeconds + Time::Delta() : 0;
    if (_stuckSeconds > StuckPatience) _backingSeconds = BackingTime;
    return _backingSeconds > 0;
}

void Autopilot::Send(const Controls& controls) const {
    InputFeed& feed = Service<Input>().Feed();
    feed.SetPadAxis(*_padId, PadAxis::LeftX, controls.Steer);
    feed.SetPadAxis(*_padId, PadAxis::LeftY, controls.Pitch);
    feed.SetPadAxis(*_padId, PadAxis::RightTrigger, controls.Throttle);
    feed.SetPadAxis(*_padId, PadAxis::LeftTrigger, controls.Brake);
}

}  // namespace playtest
