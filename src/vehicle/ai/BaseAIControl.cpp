/*
 * Turns wanted speeds and angles into the pedal and steering values that a car gets through
 * `ICarControl`. Derived drivers choose a place and a speed, pass them through `AngleTo`,
 * `SpeedForTurn`, `PedalFor` and `SteerBy`, then call `CheckStuck`. That may raise `Reverse`,
 * after which they call `ReverseMove` instead of driving until the flag drops. Both share
 * `ReverseTimer`, so it is zeroed at each change between them.
 */
#include "vehicle/ai/BaseAIControl.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Settings.h"
#include "vehicle/core/StepOrder.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float StuckSpeed = 1;     // m/s
constexpr float LightPedal = 0.1f;  // with no more than this, standing still is meant

}  // namespace

void AITrigger::Describe(engine::Type<AITrigger>& type) {
    type.Field("BoostProbability", &AITrigger::BoostProbability, ranges::Shares);
}
ENGINE_REGISTER(AITrigger);

// A miss stores an empty hit, so nothing from the previous cast lingers and `IsHit` turns false.
void BaseAIControl::Probe::Cast(Vector3 origin, Vector3 direction, float length, LayerMask layers) {
    *this = {origin, direction, length, Physics::Raycast(origin, direction, length, {layers}).value_or(RaycastHit{})};
}

Ref<RigidBody> BaseAIControl::Probe::Body() const {
    return IsHit() ? Hit.Collider->Body() : nullptr;
}

void BaseAIControl::Probe::Draw() const {
    DebugDraw::Line(Origin, Origin + Direction.Normalized() * Length, IsHit() ? Color::Red : Color::Blue);
}

void BaseAIControl::Describe(engine::Type<BaseAIControl>& type) {
    type.ExecutionOrder(StepOrder::Drivers);
    type.Field("AIConfigAsset", &BaseAIControl::AIConfigAsset);
}
ENGINE_REGISTER(BaseAIControl);

// `Car` is set before the asset check, so a driver without an asset still holds its car, with the
// default configuration.
void BaseAIControl::Started() {
    Car = Find<CarController>();
    Car->SetCarControl(this);
    AiDetectionMask = LayerMask::Only(B::GameSettings().LayerForAiDetection);
    if (!AIConfigAsset) return Log::Error("AIConfigAsset is Null");
    BaseAIConfig = AIConfigAsset->AIConfig;
}

void BaseAIControl::SetVertical(float pedal) {
    _acceleration = std::max(pedal, 0.0f);
    _brakeReverse = std::max(-pedal, 0.0f);
}

// Entering the active zone again, say with a second collider, does not draw the boost anew.
void BaseAIControl::TriggerEntered(Collider& other) {
    const Ref<AITrigger> trigger = other.Find<AITrigger>();
    if (trigger && trigger != ActiveTrigger) SetActiveTrigger(trigger);
}

// Leaving a zone that another has already replaced changes nothing: after entering A, then B, the
// exit from A keeps B active.
void BaseAIControl::TriggerExited(Collider& other) {
    if (ActiveTrigger && &ActiveTrigger->GetSceneObject() == &other.GetSceneObject()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(Ref<AITrigger> trigger) {
    ActiveTrigger = trigger;
    // With a probability of 0.3, a draw of 0.2 boosts and 0.5 does not. No trigger means no boost.
    _boost = trigger && trigger->Boost() && Service<Random>().Value() < trigger->BoostProbability;
}

float BaseAIControl::AngleTo(Vector3 place) const {
    return SignedAngle(Vector3::Forward, GetTransform().InverseTransformPoint(place), Vector3::Up);
}

float BaseAIControl::SpeedForTurn(float angle, float fullSpeed) const {
    const float share = std::min(1.0f, std::abs(1 - std::abs(angle) / LookAngleSppedFactor()));
    return Clamp(Lerp(MinSpeed(), fullSpeed, share), MinSpeed(), MaxSpeed());
}

// The relative speed error is the pedal: 15 wanted at 20 m/s gives -0.25, and 30 at 10 gives 2,
// cut to 1. Standstill is handled apart, to avoid dividing by zero.
float BaseAIControl::PedalFor(float desiredSpeed) const {
    const float speed = Car->CurrentSpeed();
    return speed == 0 ? 1 : Clamp(desiredSpeed / speed - 1, -1, 1);
}

void BaseAIControl::SteerBy(float angle) {
    _horizontal = Clamp(angle / Car->Steer.MaxSteerAngle * SetSteerAngleMultiplayer(), -1, 1);
}

void BaseAIControl::Park() {
    _handBrake = true;
    _horizontal = 0;
    SetVertical(0);
}

// Must run after the pedals and wheel are set, because it judges them and may overwrite them.
void BaseAIControl::CheckStuck() {
    const float pedals = _acceleration + _brakeReverse;
    if (Car->CurrentSpeed() >= StuckSpeed || pedals <= LightPedal || Car->RB()->IsKinematic()) {
        ReverseTimer = 0;
        return;
    }
    if (ReverseTimer < ReverseWaitTime()) {
        ReverseTimer += Time::PhysicsStep();
        return;
    }

    ReverseTimer = 0;
    // A car that is stuck again soon after its last reverse is reset, since backing out did not
    // help.
    Reverse = Time::Now() - LastReverseTime > BetweenReverseTimeForReset();
    // The wheel is mirrored so that backing up swings the nose towards the side it was steering
    // to. `ReverseMove` leaves the controls alone, so these values hold for the whole reverse.
    _horizontal = Reverse ? -_horizontal : 0;
    SetVertical(Reverse ? -pedals : 0);
    if (!Reverse) Car->ResetVehicle();
}

void BaseAIControl::ReverseMove() {
    if (ReverseTimer < ReverseTime()) {
        ReverseTimer += Time::PhysicsStep();
        return;
    }
    LastReverseTime = Time::Now();
    ReverseTimer = 0;
    Reverse = false;
}

bool BaseAIControl::IsDue(double& lastTime, float interval) {
    // A refused call leaves `lastTime` as it was, so waiting time adds up over the steps.
    if (Time::Now() - lastTime < interval) return false;
    lastTime = Time::Now();
    return true;
}

void BaseAIControl::DrawAim(Vector3 place) const {
    DebugDraw::Line(GetTransform().Position(), place, Color::Green);
    DebugDraw::Sphere(place, 0.5f, Color::Green);
}

}  // namespace Rudvane
