/*
 * Links a wheel component to the simulation's wheel, which it owns and which carries both the
 * inputs and the results of a step. Prepare copies the public fields into it and adds it to the
 * list of the body that carries it; the getters read spin, ground contact and compression back
 * from it. The body holds only a bare pointer, so Unmount must take the wheel off that list before
 * the link is dropped.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr int WheelOrder = -990;
constexpr float RadiansPerSecondToRpm = 60 / (2 * Pi);
constexpr float RestingRimSpeed = 0.05f;  ///< m/s

template <class... Values>
bool AreFiniteAndNotNegative(Values... values) {
    // NaN fails the first comparison, so it is refused along with negative and infinite values.
    return ((values >= 0 && values < Infinity) && ...);
}

bool IsUsable(const FrictionCurve& curve) {
    return AreFiniteAndNotNegative(curve.ExtremumSlip, curve.ExtremumValue, curve.AsymptoteSlip, curve.AsymptoteValue,
                                   curve.Stiffness);
}

}  // namespace

WheelCollider::WheelCollider() : _wheel(std::make_unique<simulation::Wheel>()) {}

// Defined here because the header only declares simulation::Wheel, and unique_ptr needs the
// complete type to delete it.
WheelCollider::~WheelCollider() = default;

void WheelCollider::SetMotorTorque(float torque) {
    if (AcceptFinite(*this, torque, "motor torque")) _wheel->MotorTorque = torque;
}

float WheelCollider::BrakeTorque() const {
    return _wheel->BrakeTorque;
}

void WheelCollider::SetBrakeTorque(float torque) {
    // The sign is dropped, so -300 brakes just like 300.
    if (AcceptFinite(*this, torque, "brake torque")) _wheel->BrakeTorque = std::abs(torque);
}

float WheelCollider::SteerAngle() const {
    return _wheel->SteerAngle;
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (AcceptFinite(*this, degrees, "steer angle")) _wheel->SteerAngle = degrees;
}

float WheelCollider::Rpm() const {
    // Hides the small spin left on a standing vehicle. At a radius of 0.5 m the limit is 0.1
    // rad/s, just under 1 rpm. A slowly turning wheel still reads true while its body moves, or
    // when it has no body.
    const bool rests = std::abs(_wheel->Spin) * Radius < RestingRimSpeed && _body && _body->IsResting();
    return rests ? 0 : _wheel->Spin * RadiansPerSecondToRpm;
}

void WheelCollider::SetRpm(float rpm) {
    if (AcceptFinite(*this, rpm, "spin")) _wheel->Spin = rpm / RadiansPerSecondToRpm;
}

bool WheelCollider::IsGrounded() const {
    return _wheel->Ground != nullptr;
}

std::optional<WheelHit> WheelCollider::GroundHit() const {
    const simulation::Wheel& wheel = *_wheel;
    if (!wheel.Ground) return std::nullopt;
    // The values are matched by position, so their order must follow the members of WheelHit; Load
    // fills Force.
    return WheelHit{wheel.Ground->Owner, wheel.Point, wheel.Normal,      wheel.Forward,
                    wheel.Sideways,      wheel.Load,  wheel.ForwardSlip, wheel.SidewaysSlip};
}

WheelPose WheelCollider::WorldPose() const {
    return {HubPosition(), GetTransform().Rotation() * Quaternion::FromEuler(_wheel->SpinAngle, _wheel->SteerAngle, 0)};
}

Vector3 WheelCollider::HubPosition() const {
    const Transform& transform = GetTransform();
    // Compression counts up from full extension: with 0.3 m of travel and 0.1 m compressed, the
    // hub hangs 0.2 m below Center.
    return transform.TransformPoint(Center) - transform.Up() * (SuspensionDistance - _wheel->Compression);
}

void WheelCollider::ConfigureSubsteps(float speedThreshold, int below, int above) {
    _substepThreshold = speedThreshold;
    _substepsBelow = below;
    _substepsAbove = above;
}

std::string WheelCollider::Validate() const {
    return HasUsableSettings() ? "" : "Radius and Mass must be positive, and no other setting negative or infinite";
}

void WheelCollider::SceneShifted(Vector3 offset) {
    // The contact point is a world position kept from the last step, so it has to move with the
    // origin. The other contact values are directions and amounts, which a shift leaves alone.
    _wheel->Point += offset;
}

namespace {
// What a car and a motorcycle still drive on, through a level at 30 and at 90 frames a second, with the rest of their
// tuning as shipped. A smaller wheel stalls on the road's seams and a larger one turns over a motorcycle; a wheel
// lighter than a kilogram or a travel shorter than 2 cm leaves nothing for the solver to damp, and a spring under
// 1000 N/m lets the body rest on its wheels.
constexpr ValueRange Radii{0.15, 0.6};     // m
constexpr ValueRange Masses{1, 300};       // kg
constexpr ValueRange Travels{0.02, 0.6};   // m
constexpr ValueRange Springs{1'000, 1e6};  // N/m
constexpr ValueRange Dampers{0, 300'000};  // N s/m
// A car's top speed halves at 10, and at 100 it cannot climb.
constexpr ValueRange SpinDampings{0, 10};
}  // namespace

void WheelCollider::Describe(Type<WheelCollider>& type) {
    type.ExecutionOrder(WheelOrder);
    type.Field("Center", &WheelCollider::Center, ranges::Offsets);
    type.Field("Radius", &WheelCollider::Radius, Radii);
    type.Field("Mass", &WheelCollider::Mass, Masses);
    type.Field("SuspensionDistance", &WheelCollider::SuspensionDistance, Travels);
    type.Field("Spring", &WheelCollider::Spring, Springs);
    type.Field("Damper", &WheelCollider::Damper, Dampers);
    type.Field("SpinDamping", &WheelCollider::SpinDamping, SpinDampings);
    type.Field("RollingResistance", &WheelCollider::RollingResistance, ranges::Factors);
    type.Field("GripHeight", &WheelCollider::GripHeight, ranges::Offsets);
    type.Field("ForwardFriction", &WheelCollider::ForwardFriction);
    type.Field("SidewaysFriction", &WheelCollider::SidewaysFriction);
}

void WheelCollider::Enabled() {
    Service<PhysicsSystem>()._wheels.push_back(this);
}

void WheelCollider::Disabled() {
    std::erase(Service<PhysicsSystem>()._wheels, this);
    Unmount();
    // The wheel object outlives being disabled, so without this it would come back still spinning.
    // The motor and brake torques and the steer angle are kept.
    _wheel->Spin = 0;
}

// Unmounting clears the body, which makes the next Prepare look for the new one.
void WheelCollider::ParentChanged() {
    // The body may merely have been given a new parent itself.
    if (_body != RigidBody::Carrying(GetTransform())) Unmount();
}

void WheelCollider::Prepare() {
    if (!HasUsableSettings()) {
        // The exchange reports a run of bad settings once instead of on every call; the first good
        // call rearms it.
        if (!std::exchange(_isRefused, true)) RefuseValue(*this, "setting");
        return Unmount();
    }
    _isRefused = false;
    // The body is kept between calls and looked up again only when there is none or it is not
    // simulated.
    if (!_body || !_body->_isSimulated) _body = RigidBody::Carrying(GetTransform());
    if (!_body) return;

    simulation::Body& body = *_body->_body;
    simulation::Wheel& wheel = *_wheel;
    // Taken anew on each call, which lets the wheel's object move relative to the body.
    wheel.Mount = _body->Locate(GetTransform(), Center);
    wheel.Layer = GetSceneObject().Layer();
    wheel.Radius = Radius;
    wheel.Mass = Mass;
    wheel.Damping = SpinDamping;
    wheel.RollingResistance = RollingResistance;
    wheel.Travel = SuspensionDistance;
    wheel.Spring = Spring;
    wheel.Damper = Damper;
    wheel.GripHeight = GripHeight;
    wheel.ForwardFriction = ForwardFriction;
    wheel.SidewaysFriction = SidewaysFriction;
    // With the default threshold of 0 no speed is below it, so `_substepsAbove` applies.
    wheel.MaxSubsteps = body.Velocity.Length() < _substepThreshold ? _substepsBelow : _substepsAbove;
    // Appends without looking for an earlier entry, so the list must have been cleared of this
    // wheel since the last call. It also has to come before Wake, which restarts the rest time of
    // a body that has no wheels; in the other order a vehicle could lose the rest it has built up.
    body.Wheels.push_back(&wheel);
    if (body.IsDynamic()) body.Wake();
}

bool WheelCollider::HasUsableSettings() const {
    return Radius > 0 && Mass > 0 && Center.IsFinite() && IsUsable(ForwardFriction) && IsUsable(SidewaysFriction) &&
           AreFiniteAndNotNegative(Radius, Mass, SuspensionDistance, Spring, Damper, SpinDamping, RollingResistance,
                                   GripHeight);
}

void WheelCollider::Unmount() {
    if (_body) std::erase(_body->_body->Wheels, _wheel.get());
    _body = nullptr;
    // Without a body there is no contact: IsGrounded turns false and the hub drops to full
    // extension.
    _wheel->Ground = nullptr;
    _wheel->Compression = 0;
}

ENGINE_REGISTER(WheelCollider);

}  // namespace engine
