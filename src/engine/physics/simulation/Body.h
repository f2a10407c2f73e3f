#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/simulation/Frame.h"

class btRigidBody;

namespace engine {
class RigidBody;
}

namespace engine::simulation {

struct Shape;
struct Wheel;

/// A rigid body's state. Its axes of inertia are its own axes.
struct Body {
    Body();
    ~Body();

    RigidBody* Owner = nullptr;
    Frame Pose;
    Vector3 Velocity;           ///< m/s, of the centre of mass
    Vector3 AngularVelocity;    ///< rad/s, world axes
    Vector3 Force;              ///< N, for the coming step
    Vector3 Torque;             ///< N m, for the coming step
    std::optional<Frame> Goal;  ///< where a kinematic body moves in the coming step

    float Mass = 1;
    std::optional<Vector3> ChosenCenter;    ///< local centre of mass; without one, that of the shapes
    Vector3 LinearFreedom = Vector3::One;   ///< 0 on a frozen world axis
    Vector3 AngularFreedom = Vector3::One;  ///< 0 on a frozen local axis
    float Drag = 0;
    float AngularDrag = 0;
    float MaxAngularSpeed = Infinity;
    float SleepEnergy = 0;  ///< J/kg
    bool UsesGravity = true;
    bool IsKinematic = false;
    bool DetectsCollisions = true;

    std::vector<Shape*> Shapes;
    std::vector<Wheel*> Wheels;

    // Derived by UpdateMass.
    Vector3 LocalCenter;
    Vector3 Inertia = Vector3::One;  ///< kg m², about the local axes
    Shape* Core = nullptr;           ///< the largest solid convex shape

    // Kept by the world.
    Frame StartPose;        ///< before the last step
    Vector3 StartVelocity;  ///< before the last step
    float RestTime = 0;     ///< s spent below the sleep energy
    bool IsAsleep = false;
    bool IsInSolver = false;
    bool IsOutside = false;              ///< was stopped at the world's edge, or placed beyond it
    std::size_t Island = 0;              ///< its place among the bodies while the step looks for what wakes together
    std::unique_ptr<btRigidBody> Proxy;  ///< stands in for the body in Bullet's solver

    bool IsDynamic() const { return !IsKinematic; }
    Vector3 Center() const { return Pose * LocalCenter; }
    Vector3 VelocityAt(Vector3 point) const { return Velocity + Cross(AngularVelocity, point - Center()); }
    /// The change of velocity that an impulse brings about.
    Vector3 LinearResponse(Vector3 impulse) const { return Scale(impulse, LinearFreedom) / Mass; }
    Vector3 InverseInertia() const { return Scale(AngularFreedom, {1 / Inertia.x, 1 / Inertia.y, 1 / Inertia.z}); }
    Vector3 AngularResponse(Vector3 angularImpulse) const {
        return Pose.Rotation * Scale(InverseInertia(), Pose.Rotation.Inverse() * angularImpulse);
    }
    /// Has all but stopped for a while. A body on wheels rests without sleeping, as the ground may move under it.
    bool IsResting() const;

    void Wake();
    void ApplyImpulse(Vector3 impulse, Vector3 point);
    void UpdateMass();

    /// Applies drag, the speed cap and the frozen axes.
    void RestrainVelocity(float step);
    /// Sets a kinematic body's velocities to those that reach its goal.
    void AimAtGoal(float step);
    void Advance(float step);
    void CountRest(float step);

private:
    bool IsSlow() const;
};

}  // namespace engine::simulation
