/*
 * Holds the motion and mass arithmetic of one rigid body. UpdateMass derives the centre of mass
 * and inertia that the impulse, energy and movement code relies on, so it must run again after a
 * change of shapes or mass. Velocities belong to the centre of mass while the pose belongs to the
 * body's origin, and Advance converts between them. Advance also uses up a kinematic goal, so
 * AimAtGoal has to come first.
 */
#include "engine/physics/simulation/Body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/physics/simulation/Shape.h"

namespace engine::simulation {
namespace {

constexpr float TimeToRest = 0.4f;
/// A vehicle that has only just begun to roll must not read as standing.
constexpr float WheeledEnergyShare = 0.1f;

Quaternion TurnBy(Vector3 rotationVector) {
    const float angle = rotationVector.Length();
    // sin(angle / 2) / angle tends to 1/2 as the angle shrinks, which avoids dividing by zero.
    const Vector3 axis = rotationVector * (angle < 1e-3f ? 0.5f : std::sin(angle / 2) / angle);
    return {axis.x, axis.y, axis.z, std::cos(angle / 2)};
}

Vector3 RotationVector(Quaternion turn) {
    // A quaternion and its negative are the same turn; flipping the sign picks the shorter way, so
    // 270 degrees comes out as -90.
    const Vector3 axis = Vector3(turn.x, turn.y, turn.z) * Sign(turn.w);
    const float sine = axis.Length();
    return axis * (sine < 1e-4f ? 2 : 2 * std::atan2(sine, std::abs(turn.w)) / sine);
}

}  // namespace

Body::Body() : Proxy(std::make_unique<btRigidBody>(0, nullptr, nullptr)) {
    // Bullet turns on its own gyroscopic term by default; clearing the flags leaves it off.
    Proxy->setFlags(0);
}

Body::~Body() = default;

bool Body::IsSlow() const {
    // Inertia is stored along the body's own axes, so the spin is brought into them. The energy is
    // per kilogram: 0.1 m/s without spin gives 0.005 J/kg.
    const Vector3 spin = Pose.Rotation.Inverse() * AngularVelocity;
    const float energy = (Velocity.LengthSquared() + Dot(Scale(spin, spin), Inertia) / Mass) / 2;
    return energy < SleepEnergy * (Wheels.empty() ? 1 : WheeledEnergyShare);
}

bool Body::IsResting() const {
    // IsSlow is asked again because RestTime is only as fresh as the last CountRest; a push since
    // then ends the rest at once.
    return RestTime >= TimeToRest && IsSlow();
}

void Body::Wake() {
    IsAsleep = false;
    // A body on wheels keeps its rest time, so it can count as resting although it is woken again
    // and again.
    if (Wheels.empty()) RestTime = 0;
}

void Body::ApplyImpulse(Vector3 impulse, Vector3 point) {
    Velocity += LinearResponse(impulse);
    AngularVelocity += AngularResponse(Cross(point - Center(), impulse));
}

void Body::UpdateMass() {
    float volume = 0;
    Vector3 moment;
    Core = nullptr;
    // A shape whose place within the body lies beyond the world's edge is in no tree, and weighs nothing.
    const auto weighs = [](const Shape* shape) {
        return !shape->IsTrigger && shape->Form->Bounds().Placed(shape->Offset).IsInWorld();
    };
    for (Shape* shape : Shapes) {
        if (!weighs(shape)) continue;
        // Volume stands in for mass, as if all shapes had one density.
        volume += shape->Form->Volume();
        moment += shape->Offset * shape->Form->Centroid() * shape->Form->Volume();
        if (!shape->Form->Mesh() && (!Core || shape->Form->Volume() > Core->Form->Volume())) Core = shape;
    }
    const Vector3 centroid = volume > 0 ? moment / volume : Vector3::Zero;
    LocalCenter = ChosenCenter.value_or(centroid);

    // Taken about the centroid, so that shifting the centre of mass does not make the body harder to turn.
    Vector3 perKilogram = volume > 0 ? Vector3::Zero : Vector3::One;
    for (const Shape* shape : Shapes) {
        if (!weighs(shape) || volume <= 0) continue;
        const Vector3 arm = shape->Offset * shape->Form->Centroid() - centroid;
        // The parallel axis theorem, per axis: an arm of (2, 0, 0) adds (0, 4, 4), nothing about
        // the axis it lies along.
        const Vector3 shift = Vector3::One * arm.LengthSquared() - Scale(arm, arm);
        perKilogram += (shape->Form->Inertia(shape->Offset.Rotation) + shift) * (shape->Form->Volume() / volume);
    }
    // A needle would spin about its length faster than any step can follow.
    const float least = std::max({perKilogram.x, perKilogram.y, perKilogram.z, 1e-5f}) / 20;
    Inertia = Max(perKilogram, Vector3::One * least) * Mass;
}

void Body::RestrainVelocity(float step) {
    // The clamp lets strong drag stop the body but never reverse it: drag 100 over 0.02 s gives 0,
    // not -1.
    Velocity = Scale(Velocity, LinearFreedom) * Clamp01(1 - Drag * step);
    if (AngularFreedom != Vector3::One) {
        AngularVelocity = Pose.Rotation * Scale(AngularFreedom, Pose.Rotation.Inverse() * AngularVelocity);
    }
    AngularVelocity = ClampLength(AngularVelocity * Clamp01(1 - AngularDrag * step), MaxAngularSpeed);
}

void Body::AimAtGoal(float step) {
    // Aims the centre of mass, not the origin, since that is what Velocity describes. Without a
    // goal the body stands still.
    Velocity = Goal ? (*Goal * LocalCenter - Center()) / step : Vector3::Zero;
    AngularVelocity = Goal ? RotationVector(Goal->Rotation * Pose.Rotation.Inverse()) / step : Vector3::Zero;
}

void Body::Advance(float step) {
    if (IsKinematic) {
        // Takes the goal exactly instead of integrating towards it, so no rounding error builds
        // up.
        Pose = Goal.value_or(Pose);
        Goal.reset();
        return;
    }
    const Quaternion rotation = (TurnBy(AngularVelocity * step) * Pose.Rotation).Normalized();
    // The body turns about its centre of mass, so the origin must shift. With the centre at (1, 0,
    // 0), a half turn about y moves the origin by (2, 0, 0) and leaves the centre in place.
    Pose.Position += Velocity * step + (Pose.Rotation * LocalCenter - rotation * LocalCenter);
    Pose.Rotation = rotation;
}

void Body::CountRest(float step) {
    // A single step above the limit starts the count again from zero.
    RestTime = IsSlow() ? RestTime + step : 0;
}

}  // namespace engine::simulation
