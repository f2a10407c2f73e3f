#pragma once

#include <optional>
#include <vector>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Wheel.h"

namespace engine::simulation {

class CollisionRules;
struct Hit;
class ShapeIndex;

/// Carries a body on its wheels for one step.
///
/// Each wheel casts one ray and keeps that contact for the step. The body's velocities are then sub-stepped together
/// with the wheels' spins: sub-stepping the wheels alone would let a parked vehicle creep.
class WheelSolver {
public:
    /// `gravity` is read at every step, so it may change.
    WheelSolver(const ShapeIndex& shapes, const CollisionRules& rules, const Vector3& gravity)
        : _shapes(shapes), _rules(rules), _gravity(gravity) {}

    /// Takes the body's velocities through the step, under the given outside accelerations.
    void Solve(Body& body, Vector3 acceleration, Vector3 angularAcceleration, float step);

private:
    /// One direction in which a wheel pushes the body.
    struct Row {
        Row() = default;
        Row(const Body& body, Vector3 arm, Vector3 direction, Vector3 groundVelocity);

        /// Of the body over the ground, along the direction.
        float Speed(const Body& body) const;
        void Push(Body& body, float impulse);

        Vector3 Direction;
        Vector3 Lever;
        Vector3 LinearResponse;
        Vector3 AngularResponse;
        float InverseMass = 0;
        float GroundSpeed = 0;
        float TotalImpulse = 0;  ///< N s in this step
    };

    struct Contact {
        Wheel* Tyre = nullptr;
        const Shape* Ground = nullptr;
        Row Normal, Forward, Sideways;
        float Slant = 1;             ///< cosine between the suspension and the normal
        float StartCompression = 0;  ///< m; negative while the tyre is still on its way down
        float Compression = 0;
        float Load = 0;
        float StopImpulse = 0;  ///< N s that the bump stop has given in this step
        float Blocked = 0;      ///< m of travel taken up by what the ray met and the tyre cannot stand on
        Row Wall;               ///< out of the wall that the hub lies in, if any
        float WallDepth = 0;    ///< m that the hub lies in it
        float WallImpulse = 0;  ///< N s that the wall has given in this step
    };

    /// What stops one wheel on one side, held as a bump stop holds the travel: no faster than the room left allows,
    /// and once overrun, pushed back out gently and no more than it must.
    struct Stop {
        Row& Along;
        float Room;      ///< m that may still close along the row in this step; negative by as much as it is overrun
        float& Impulse;  ///< N s that it has given in this step
    };

    Contact FindContact(const Body& body, Wheel& wheel, float step) const;
    /// Whether a tyre of `body` whose suspension points along `up` can stand on what its ray hit.
    bool CanCarry(const Hit& hit, Vector3 up, const Body& body) const;
    void FindWall(const Body& body, Contact& contact) const;
    void LoadSprings(Body& body, float substep);
    /// The bump stop of a tyre that stands on ground.
    static std::optional<Stop> BumpStop(Contact& contact);
    /// The wall that the hub lies in.
    static std::optional<Stop> WallStop(Contact& contact);
    /// `find` gives a wheel's stop of one kind, where it has one.
    void HoldStops(Body& body, float step, std::optional<Stop> (*find)(Contact& contact));
    void Grip(Body& body, float substep);
    static void GripForward(Body& body, Contact& contact, float substep);
    static void GripSideways(Body& body, Contact& contact, float substep);
    static void Finish(const Body& body, const Contact& contact, float step);

    const ShapeIndex& _shapes;
    const CollisionRules& _rules;
    const Vector3& _gravity;
    std::vector<Contact> _contacts;
};

}  // namespace engine::simulation
