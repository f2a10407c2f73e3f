/*
 * Ties a simulation body to a scene transform. Settings are kept in the component and copied to
 * the simulation body together, while velocities and pushes go straight to it. Poses travel both
 * ways: a write to the transform marks the body stale and is taken over as a teleport, and the
 * simulated pose is blended and written back for drawing. The last pose written, the pose as the
 * transform gave it back and its revision are kept together, so that the body's own writes are not
 * mistaken for somebody else's.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

using simulation::Frame;

/// Before colliders and joints, and those before the components that use them.
constexpr int BodyOrder = -1000;

// These modes change the velocity at once; the others add to the force or torque that the body
// gathers.
bool IsSudden(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

// These modes ask for a change of motion whatever the mass, so the callers first scale them up by
// the mass or the inertia.
bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
}

/// 0 on each axis that is frozen; `x` is the flag of the first axis, and those of the others follow it.
Vector3 Freedom(BodyConstraints constraints, BodyConstraints x) {
    // The flag of the first axis is shifted by 0, 1 or 2 places to reach those of x, y and z.
    const auto isFree = [&](int axis) {
        return !HasAny(constraints, static_cast<BodyConstraints>(static_cast<int>(x) << axis));
    };
    // With only y frozen this is (1, 0, 1).
    return Vector3(isFree(0), isFree(1), isFree(2));
}

Frame PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

}  // namespace

RigidBody::RigidBody() : _body(std::make_unique<simulation::Body>()) {
    _body->Owner = this;
}

// Defined here because the header only declares `simulation::Body`, and the `unique_ptr` needs the
// whole type to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float kilograms) {
    // `SetNonNegative` would let zero through, which suits a drag but not a mass.
    if (kilograms == 0) return RefuseValue(*this, "mass");
    SetNonNegative(_mass, kilograms, "mass");
}

void RigidBody::SetDrag(float drag) {
    SetNonNegative(_drag, drag, "drag");
}

void RigidBody::SetAngularDrag(float drag) {
    SetNonNegative(_angularDrag, drag, "angular drag");
}

void RigidBody::SetMaxAngularVelocity(float limit) {
    SetNonNegative(_maxAngularVelocity, limit, "angular speed limit");
}

void RigidBody::SetSleepThreshold(float energy) {
    SetNonNegative(_sleepThreshold, energy, "sleep threshold");
}

void RigidBody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplySettings();
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
    _constraints = constraints;
    ApplySettings();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(_isKinematic, kinematic) == kinematic) return;
    // Cleared directly, since the setters ignore a body that is already kinematic.
    _body->Velocity = _body->AngularVelocity = {};
    _body->Goal.reset();
    ApplySettings();
    for (const simulation::Shape* shape : _body->Shapes) shape->Owner->Invalidate();
}

void RigidBody::SetDetectCollisions(bool detect) {
    _detectCollisions = detect;
    ApplySettings();
    for (const simulation::Shape* shape : _body->Shapes) shape->Owner->Invalidate();
}

Vector3 RigidBody::CenterOfMass() const {
    // A chosen centre is known at once. One that follows from the colliders is read only after
    // pending changes to the scene are taken in.
    return _centerOfMass ? *_centerOfMass : Current().LocalCenter;
}

void RigidBody::SetCenterOfMass(Vector3 center) {
    if (!AcceptFinite(*this, center, "centre of mass") || _centerOfMass == center) return;
    // `LocalCenter` is set along with the choice, so that the new centre counts without a pass
    // through `ApplySettings`.
    _body->ChosenCenter = _centerOfMass = _body->LocalCenter = center;
    _body->Wake();
}

Vector3 RigidBody::WorldCenterOfMass() const {
    // The centre is already in metres, so no scale enters. For a body at (10, 0, 0), turned half
    // round about y, a centre of (0.5, 0, 0) lies at (9.5, 0, 0).
    return Position() + Rotation() * CenterOfMass();
}

Vector3 RigidBody::Position() const {
    return _isSimulated ? Current().Pose.Position : GetTransform().Position();
}

Quaternion RigidBody::Rotation() const {
    return _isSimulated ? Current().Pose.Rotation : GetTransform().Rotation();
}

void RigidBody::SetPosition(Vector3 position) {
    Teleport({position, Rotation()});
}

void RigidBody::SetRotation(Quaternion rotation) {
    Teleport({Position(), rotation});
}

void RigidBody::MovePosition(Vector3 position) {
    // `SetPosition` does its own check for finite values.
    if (!_isSimulated || !_isKinematic) return SetPosition(position);
    simulation::Body& body = Current();
    // An earlier goal keeps its rotation, so `MovePosition` and `MoveRotation` can be called in
    // either order before a step and both count. Without a goal the present rotation is held.
    if (AcceptFinite(*this, position, "position")) body.Goal = {position, body.Goal.value_or(body.Pose).Rotation};
}

void RigidBody::MoveRotation(Quaternion rotation) {
    if (!_isSimulated || !_isKinematic) return SetRotation(rotation);
    simulation::Body& body = Current();
    if (!AcceptFinite(*this, rotation, "rotation")) return;
    body.Goal = {body.Goal.value_or(body.Pose).Position, rotation.Normalized()};
}

Vector3 RigidBody::Velocity() const {
    // The stored velocity may be other than zero in a resting body, so it is not reported.
    return IsResting() ? Vector3::Zero : _body->Velocity;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (!AcceptFinite(*this, velocity, "velocity") || _isKinematic) return;
    _body->Velocity = velocity;
    // Setting zero does not wake a sleeping body, so stopping it again and again lets it sleep on.
    if (velocity != Vector3::Zero) _body->Wake();
}

Vector3 RigidBody::AngularVelocity() const {
    return IsResting() ? Vector3::Zero : _body->AngularVelocity;
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (!AcceptFinite(*this, velocity, "angular velocity") || _isKinematic) return;
    _body->AngularVelocity = velocity;
    if (velocity != Vector3::Zero) _body->Wake();
}

Vector3 RigidBody::PointVelocity(Vector3 worldPoint) const {
    // The spin adds its share across the arm from the centre: at 2 rad/s, a point 3 m from the
    // axis gains 6 m/s.
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (!AcceptsPush(force, "force")) return;
    // An acceleration of 10 m/s² on 5 kg becomes a force of 50 N.
    if (IgnoresMass(mode)) force *= _mass;
    if (IsSudden(mode)) {
        _body->Velocity += _body->LinearResponse(force);
    } else {
        _body->Force += force;
    }
}

void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    // The point is checked first, because `AcceptsPush` wakes the body and a bad point should not.
    if (!AcceptFinite(*this, worldPoint, "point") || !AcceptsPush(force, "force")) return;
    // The lever arm depends on the centre of mass, which changed colliders may have shifted, so
    // these are taken in first.
    simulation::Body& body = Current();
    if (IgnoresMass(mode)) force *= _mass;
    if (IsSudden(mode)) return body.ApplyImpulse(force, worldPoint);
    body.Force += force;
    // 10 N acting square to an arm of 2 m gives 20 N·m; a force through the centre gives none.
    body.Torque += Cross(worldPoint - body.Center(), force);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!AcceptsPush(torque, "torque")) return;
    simulation::Body& body = Current();
    // The inertia is held for each of the body's own axes, so the torque is turned into them,
    // scaled and turned back. An angular acceleration of 4 rad/s² about an axis with an inertia of
    // 2 kg·m² needs 8 N·m.
    if (IgnoresMass(mode)) torque = body.Pose.Rotation * Scale(body.Inertia, body.Pose.Rotation.Inverse() * torque);
    if (IsSudden(mode)) {
        body.AngularVelocity += body.AngularResponse(torque);
    } else {
        body.Torque += torque;
    }
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

bool RigidBody::IsResting() const {
    // A kinematic body never counts as resting, so its stored velocities are always reported.
    return !_isKinematic && _body->IsResting();
}

void RigidBody::WakeUp() {
    _body->Wake();
    // The time spent at rest is counted anew too.
    _body->RestTime = 0;
}

std::string RigidBody::Validate() const {
    // Written as a negated comparison so that NaN, which compares false with everything, fails as
    // well.
    if (!(_mass > 0) || !std::isfinite(_mass)) return "Mass must be a positive number";
    if (!(_drag >= 0 && _angularDrag >= 0 && _maxAngularVelocity >= 0)) return "drags and limits cannot be negative";
    return _centerOfMass.value_or(Vector3::Zero).IsFinite() ? "" : "CenterOfMass must be finite";
}

namespace {
// From a part of a rag doll to a loaded lorry. What rides on wheels is held to more, by its controller.
constexpr ValueRange Masses{1, 10'000};  // kg
}  // namespace

// The fields point at the members themselves and so bypass the setters. `Validate` repeats checks
// for that reason, and `Enabled` hands the values on through `ApplySettings`.
void RigidBody::Describe(Type<RigidBody>& type) {
    type.ExecutionOrder(BodyOrder);
    type.Field("Mass", &RigidBody::_mass, Masses);
    type.Field("Drag", &RigidBody::_drag, ranges::Factors);
    type.Field("AngularDrag", &RigidBody::_angularDrag, ranges::Factors);
    type.Field("UseGravity", &RigidBody::_useGravity);
    type.Field("IsKinematic", &RigidBody::_isKinematic);
    type.Field("DetectCollisions", &RigidBody::_detectCollisions);
    type.Field("Constraints", &RigidBody::_constraints);
    type.Field("MaxAngularVelocity", &RigidBody::_maxAngularVelocity, ranges::Thresholds);
    type.Field("SleepThreshold", &RigidBody::_sleepThreshold, ranges::Factors);
    type.Field("CenterOfMass", &RigidBody::_centerOfMass, ranges::Offsets);
    type.Operation("SetKinematic", &RigidBody::SetKinematic);
    type.Operation("SetUseGravity", &RigidBody::SetUseGravity);
    type.Operation("SetVelocity", &RigidBody::SetVelocity);
    type.Operation("WakeUp", &RigidBody::WakeUp);
}

void RigidBody::Enabled() {
    PhysicsSystem& system = Service<PhysicsSystem>();
    _isSimulated = true;
    // All poses start out equal, so there is no motion to blend and nothing that looks like a
    // write from outside.
    _body->Pose = _body->StartPose = _written = _shown = PoseOf(GetTransform());
    _shownRevision = GetTransform().Revision();
    ApplySettings();
    system._simulation.Add(*_body);
    system._bodies.push_back(this);
    system._isSorted = false;
    GetTransform().AddWatcher(*this);
    // `Carrying` can now find this body, so colliders below it may have to change over to it.
    for (const Ref<Collider>& collider : FindAllInChildren<Collider>()) collider->Invalidate();
}

void RigidBody::Disabled() {
    PhysicsSystem& system = Service<PhysicsSystem>();
    // Switched off before the colliders are invalidated, so that `Carrying` passes this body by
    // and finds the next one above.
    _isSimulated = false;
    GetTransform().RemoveWatcher(*this);
    // The list holds plain pointers, so a body that leaves must not stay in it. The flag saves the
    // search when it is not listed.
    if (std::exchange(_isStale, false)) std::erase(system._staleBodies, this);
    std::erase(system._bodies, this);
    for (const simulation::Shape* shape : _body->Shapes) shape->Owner->Invalidate();
    system._simulation.Remove(*_body);
    // A body that is enabled again must not go on with old motion or pushes.
    _body->Velocity = _body->AngularVelocity = _body->Force = _body->Torque = {};
    _body->Goal.reset();
}

void RigidBody::ParentChanged() {
    if (_isSimulated) Service<PhysicsSystem>()._isSorted = false;
}

// Starts at the object itself and climbs. A disabled body is passed over, so its colliders go to a
// working body further up; null means that there is none.
RigidBody* RigidBody::Carrying(const Transform& transform) {
    for (const Transform* level = &transform; level; level = level->Parent().Get()) {
        for (const auto& component : level->GetSceneObject().Components()) {
            auto* body = dynamic_cast<RigidBody*>(component.get());
            if (body && body->_isSimulated) return body;
        }
    }
    return nullptr;
}

Frame RigidBody::Locate(const Transform& part, Vector3 point) const {
    // From the local poses, so that the result does not tremble as the body moves.
    Frame frame{point};
    // Stops short of the body's own level, whose pose must not enter. For a part that is the
    // body's own object the loop does nothing.
    for (const Transform* level = &part; level && level != &GetTransform(); level = level->Parent().Get()) {
        // Scale comes before the level's turn and shift. A point at x = 0.5 in a part scaled by 2
        // and placed at x = 1 lies at 0.5 · 2 + 1 = 2; under a body with a world scale of 3 it
        // ends at 6.
        frame.Position = Scale(frame.Position, level->LocalScale());
        frame = Frame{level->LocalPosition(), level->LocalRotation()} * frame;
    }
    return {Scale(frame.Position, GetTransform().WorldScale()), frame.Rotation};
}

void RigidBody::TransformMoved() {
    // The flag keeps the body from being queued twice, and `WriteTransform` raises it to keep its
    // own writes out of the queue.
    if (!std::exchange(_isStale, true)) Service<PhysicsSystem>()._staleBodies.push_back(this);
}

simulation::Body& RigidBody::Current() const {
    if (_isSimulated) Service<PhysicsSystem>().Current();
    return *_body;
}

void RigidBody::ApplySettings() {
    _body->Mass = _mass;
    _body->ChosenCenter = _centerOfMass;
    _body->LinearFreedom = Freedom(_constraints, BodyConstraints::FreezePositionX);
    _body->AngularFreedom = Freedom(_constraints, BodyConstraints::FreezeRotationX);
    _body->Drag = _drag;
    _body->AngularDrag = _angularDrag;
    _body->MaxAngularSpeed = _maxAngularVelocity;
    _body->SleepEnergy = _sleepThreshold;
    _body->UsesGravity = _useGravity;
    _body->IsKinematic = _isKinematic;
    _body->DetectsCollisions = _detectCollisions;
    // Has to follow the mass, the chosen centre and the freedoms, which are its input.
    _body->UpdateMass();
    WakeUp();
}

void RigidBody::SetNonNegative(float& setting, float value, std::string_view what) {
    // The negated comparison refuses NaN too.
    if (!(value >= 0) || !std::isfinite(value)) return RefuseValue(*this, what);
    // An unchanged value is dropped here, as `ApplySettings` would wake the body.
    if (std::exchange(setting, value) != value) ApplySettings();
}

bool RigidBody::AcceptsPush(Vector3 push, std::string_view what) {
    // The finite check comes first, so that a bad value is reported even where the push would be
    // ignored. A push of zero does not wake the body.
    if (!AcceptFinite(*this, push, what) || !_isSimulated || _isKinematic || push == Vector3::Zero) return false;
    _body->Wake();
    return true;
}

void RigidBody::Teleport(const Frame& pose) {
    if (!AcceptFinite(*this, pose, "pose")) return;
    const Frame exact{pose.Position, pose.Rotation.Normalized()};
    GetTransform().SetPose(exact.Position, exact.Rotation);
    if (!_isSimulated) return;
    _written = exact;
    // Read back after the write, since the way through the parents may round it. `ReadTransform`
    // then finds the revision and pose it expects and does not teleport a second time.
    _shown = PoseOf(GetTransform());
    _shownRevision = GetTransform().Revision();
    Service<PhysicsSystem>()._simulation.Teleport(*_body, exact);
}

void RigidBody::ReadTransform() {
    constexpr float PositionRounding = 1e-7f;  // relative
    constexpr float RotationRounding = 1e-6f;
    _isStale = false;
    const Frame pose = PoseOf(GetTransform());
    // Between frames the body is ahead of the pose on show, so a write, here or above, is a teleport even to that same
    // pose.
    if (GetTransform().Revision() != _shownRevision) {
        _shownRevision = GetTransform().Revision();
        _written = _shown = pose;
        return Service<PhysicsSystem>()._simulation.Teleport(*_body, pose);
    }
    if (pose == _shown) return;

    // A new parent changes the last digits only. What was not written keeps its simulated value, not the blended one.
    const Quaternion turn = pose.Rotation * _shown.Rotation.Inverse();
    // The tolerance grows with the distance from the origin, as float rounding does: at 1000 m it
    // is 0.2 mm.
    const bool moved = Distance(pose.Position, _shown.Position) > 2 * PositionRounding * pose.Position.Length();
    // The vector part of a rotation is the sine of half its angle, so this lets through turns of
    // more than about 2e-6 rad.
    const bool turned = Vector3(turn.x, turn.y, turn.z).Length() > RotationRounding;
    if (!moved && !turned) return;

    _written = _shown = pose;
    Service<PhysicsSystem>()._simulation.Teleport(
        *_body, {moved ? pose.Position : _body->Pose.Position, turned ? pose.Rotation : _body->Pose.Rotation});
}

void RigidBody::WriteTransform(float fraction) {
    const Frame& from = _body->StartPose;
    Frame pose = _body->Pose;
    // At the end of the step the pose is used as it is, without rounding from a blend. Before
    // that, a body going from x = 2 to x = 3 is shown at 2.25 for a fraction of 0.25.
    if (fraction < 1 && from != pose) {
        pose = {Lerp(from.Position, pose.Position, fraction), Lerp(from.Rotation, pose.Rotation, fraction)};
    }
    // A stale body was dragged along by a parent just now. A kinematic one rides along; any other is put back.
    if (pose == _written && (!_isStale || _isKinematic)) return;

    // Raised so that `TransformMoved` ignores this write, then put back: a body that was already
    // queued stays marked as such.
    const bool wasStale = std::exchange(_isStale, true);
    GetTransform().SetPose(pose.Position, pose.Rotation);
    _isStale = wasStale;
    _written = pose;
    _shown = PoseOf(GetTransform());
    _shownRevision = GetTransform().Revision();
}

ENGINE_REGISTER(RigidBody);

}  // namespace engine
