#include "engine/physics/simulation/WheelSolver.h"

#include <algorithm>

#include "engine/physics/simulation/CollisionRules.h"
#include "engine/physics/simulation/Pair.h"
#include "engine/physics/simulation/ShapeIndex.h"

namespace engine::simulation {
namespace {

constexpr int MaxSubsteps = 4;          ///< stable already; more only cost time
constexpr float MaxSpin = 1000;         ///< rad/s
constexpr float MinSlipSpeed = 1;       ///< m/s; slips are relative to the speed, but never to less
constexpr float MinSlant = 0.25f;       ///< anything steeper is a wall
constexpr float MinLevel = 0.3f;        ///< cosine to the level below which ground is a wall, unless the wheel...
constexpr float MinSquareSlant = 0.9f;  ///< ...meets it this squarely, as in a loop
constexpr float StopRecovery = 0.2f;    ///< share of an overrun bump stop that is made good per step
constexpr float MaxRecoverySpeed = 2;   ///< m/s
constexpr int StopRounds = 4;           ///< so that a level landing stays level

float SpinInertia(const Wheel& wheel) {
    return wheel.Mass * wheel.Radius * wheel.Radius / 2;
}

/// N m s that brake and tyre can take from the spin in a sub-step.
float BrakeImpulse(const Wheel& wheel, float load, float substep) {
    return (wheel.BrakeTorque + wheel.RollingResistance * load * wheel.Radius) * substep;
}

/// The impulse with which a tyre opposes `sliding`, the slip velocity it would be left with otherwise.
///
/// The curve is read at the slip that remains after the impulse, which makes it stable at any stiffness. The slip
/// that the rising part needs shrinks with the speed, so a standing tyre holds rigidly up to its peak.
float TyreImpulse(const FrictionCurve& curve, float sliding, float speed, float loadImpulse, float inverseMass) {
    const float peak = curve.ExtremumValue * curve.Stiffness * loadImpulse;
    if (peak <= 0 || sliding == 0) return 0;

    const float excess = std::abs(sliding);
    const float allowed = curve.ExtremumSlip * speed;
    const float removable = peak * inverseMass;
    if (excess < allowed + removable) {
        // The rise is the parabola peak (2u - u²), so excess = allowed u + removable (2u - u²).
        const float slope = allowed + 2 * removable;
        const float u = 2 * excess / (slope + std::sqrt(std::max(0.0f, slope * slope - 4 * removable * excess)));
        return -Sign(sliding) * peak * u * (2 - u);
    }
    const float slip = (excess - removable) / std::max(speed, MinSlipSpeed);
    const float fall = InverseLerp(curve.ExtremumSlip, curve.AsymptoteSlip, slip);
    const float value = SmoothStep(curve.ExtremumValue, curve.AsymptoteValue, fall);
    return -Sign(sliding) * value * curve.Stiffness * loadImpulse;
}

void Drive(Wheel& wheel, float substep) {
    const float inertia = SpinInertia(wheel);
    const float spin = (inertia * wheel.Spin + wheel.MotorTorque * substep) / (inertia + wheel.Damping * substep);
    wheel.Spin = Clamp(spin, -MaxSpin, MaxSpin);
}

}  // namespace

WheelSolver::Row::Row(const Body& body, Vector3 arm, Vector3 direction, Vector3 groundVelocity)
    : Direction(direction),
      Lever(Cross(arm, direction)),
      LinearResponse(body.LinearResponse(direction)),
      AngularResponse(body.AngularResponse(Lever)),
      InverseMass(std::max(Dot(direction, LinearResponse) + Dot(Lever, AngularResponse), 1e-9f)),
      GroundSpeed(Dot(direction, groundVelocity)) {}

float WheelSolver::Row::Speed(const Body& body) const {
    return Dot(Direction, body.Velocity) + Dot(Lever, body.AngularVelocity) - GroundSpeed;
}

void WheelSolver::Row::Push(Body& body, float impulse) {
    body.Velocity += LinearResponse * impulse;
    body.AngularVelocity += AngularResponse * impulse;
    TotalImpulse += impulse;
}

void WheelSolver::Solve(Body& body, Vector3 acceleration, Vector3 angularAcceleration, float step) {
    int substeps = 1;
    _contacts.clear();
    for (Wheel* wheel : body.Wheels) {
        _contacts.push_back(FindContact(body, *wheel, step));
        FindWall(body, _contacts.back());
        substeps = Clamp(wheel->MaxSubsteps, substeps, MaxSubsteps);
    }

    const float substep = step / substeps;
    for (int i = 0; i < substeps; ++i) {
        if (body.IsKinematic) {
            // A body that is held still keeps the stance it has.
            for (Contact& contact : _contacts) contact.Tyre->Spin = 0;
            break;
        }
        LoadSprings(body, substep);
        body.Velocity += acceleration * substep;
        body.AngularVelocity += angularAcceleration * substep;
        Grip(body, substep);
        HoldStops(body, step, BumpStop);
        HoldStops(body, step, WallStop);
        for (Contact& contact : _contacts) contact.Compression -= contact.Normal.Speed(body) / contact.Slant * substep;
    }
    for (const Contact& contact : _contacts) Finish(body, contact, step);
}

/// A tilted body casts its rays slantwise, and they can meet the face of a barrier that it leans away from. Taken for
/// ground, that face would carry the body up it, gripped sideways, as up a ramp.
///
/// A wall carries no wheel at any slant. A vehicle tipped onto its side against a barrier meets its face as squarely
/// as a loop, and would drive along it on its lower wheels, the upper ones above the barrier's top.
///
/// Nor does a body lighter than the share of the vehicle that one wheel bears: the wheel takes its ground for
/// immovable, and the arm of a fallen rider under a motorcycle's wheel threw the motorcycle up over the barrier.
bool WheelSolver::CanCarry(const Hit& hit, Vector3 up, const Body& body) const {
    if (hit.Target->IsWall) return false;
    if (const Body* ground = hit.Target->Carrier;
        ground && ground->IsDynamic() && ground->Mass * body.Wheels.size() < body.Mass)
        return false;
    const float slant = Dot(hit.Normal, up);
    if (slant < MinSlant) return false;
    const float gravity = _gravity.Length();
    return slant >= MinSquareSlant || gravity == 0 || Dot(hit.Normal, _gravity / -gravity) >= MinLevel;
}

WheelSolver::Contact WheelSolver::FindContact(const Body& body, Wheel& wheel, float step) const {
    const Frame mount = body.Pose * wheel.Mount;
    const Vector3 up = mount.Rotation * Vector3::Up;

    // The ray starts above the hub, to find ground that rose steeply since the last step, and reaches as far as the
    // wheel will fall in this one, so that the bump stop can catch a landing in time.
    const float headroom = wheel.Radius / 2;
    const float reach = headroom + wheel.Travel + wheel.Radius;
    const float fall = std::max(0.0f, -Dot(up, body.VelocityAt(mount.Position))) * step;
    std::optional<Hit> hit;
    _shapes.Raycast(
        mount.Position + up * headroom, -up, reach + fall,
        [&](const Shape& shape) { return _rules.Supports(shape, body, wheel.Layer); }, KeepNearest(hit));
    if (!hit) return {.Tyre = &wheel};
    // What cannot carry the tyre still stops it: hanging free into a barrier's face, the wheels of a motorcycle lying
    // on its side against the barrier reached far into it.
    if (!CanCarry(*hit, up, body)) return {.Tyre = &wheel, .Blocked = reach - hit->Distance};

    const float steer = wheel.SteerAngle * Deg2Rad;
    const Vector3 axle = mount.Rotation * Vector3(std::cos(steer), 0, -std::sin(steer));
    wheel.Point = hit->Point;
    wheel.Normal = hit->Normal;
    wheel.Forward = Cross(axle, hit->Normal).Normalized();
    wheel.Sideways = Cross(hit->Normal, wheel.Forward);

    const Body* carrier = hit->Target->Carrier;
    const Vector3 groundVelocity = carrier ? carrier->VelocityAt(hit->Point) : Vector3::Zero;
    const Vector3 arm = hit->Point - body.Center();
    const Vector3 gripArm = arm + up * wheel.GripHeight;
    return {.Tyre = &wheel,
            .Ground = hit->Target,
            .Normal = {body, arm, wheel.Normal, groundVelocity},
            .Forward = {body, gripArm, wheel.Forward, groundVelocity},
            .Sideways = {body, gripArm, wheel.Sideways, groundVelocity},
            .Slant = Dot(hit->Normal, up),
            .StartCompression = reach - hit->Distance,
            .Compression = reach - hit->Distance};
}

/// The tyre is no solid, and the body's own shapes need not cover its hub: a motorcycle lying on its side with its
/// wheels towards a barrier came to rest with a hub deep in the barrier's face. A line from the body's centre, which
/// its shapes keep out of walls, to the hub finds the wall that the hub lies in, and how deep. Only the hub: pushed out
/// by the tread as well, a motorcycle that ran into a barrier glanced off where its rider comes off.
void WheelSolver::FindWall(const Body& body, Contact& contact) const {
    const Wheel& wheel = *contact.Tyre;
    const Frame mount = body.Pose * wheel.Mount;
    const Vector3 hub = mount.Position - mount.Rotation * Vector3::Up * (wheel.Travel - wheel.Compression);
    const Vector3 centre = body.Center();
    const float length = Distance(centre, hub);
    if (length <= 0) return;
    const Vector3 direction = (hub - centre) / length;
    std::optional<Hit> hit;
    _shapes.Raycast(
        centre, direction, length,
        [&](const Shape& shape) { return shape.IsWall && _rules.Supports(shape, body, wheel.Layer); },
        KeepNearest(hit));
    if (!hit) return;
    // A face pushes the hub as it pushes the vehicle's own shapes: pushed at the hub, low and to one side, a car that
    // grazed a gate's pillar was lifted up it.
    const float gravity = _gravity.Length();
    const Vector3 up = gravity > 0 ? _gravity / -gravity : Vector3::Zero;
    const Vector3 at = up != Vector3::Zero && IsFace(hit->Normal, up) ? WallPushPoint(hub, hit->Normal, body, up) : hub;
    const Body* carrier = hit->Target->Carrier;
    contact.Wall = {body, at - centre, hit->Normal, carrier ? carrier->VelocityAt(at) : Vector3::Zero};
    contact.WallDepth = (length - hit->Distance) * -Dot(direction, hit->Normal);
}

void WheelSolver::LoadSprings(Body& body, float substep) {
    // All loads are read before any is applied; otherwise the order of the wheels would tilt the body.
    for (Contact& contact : _contacts) {
        contact.Load = 0;
        if (!contact.Ground || contact.Compression <= 0) continue;

        // A spring or damper too strong for the mass it carries would overshoot within one sub-step.
        const Wheel& wheel = *contact.Tyre;
        const float strongestDamper = 1 / (contact.Normal.InverseMass * _contacts.size() * substep);
        const float spring = std::min(wheel.Spring, strongestDamper / (MaxSubsteps * MaxSubsteps * substep));
        const float damper = std::min(wheel.Damper, strongestDamper);
        const float closing = -contact.Normal.Speed(body) / contact.Slant;
        contact.Load = std::max(0.0f, spring * std::min(contact.Compression, wheel.Travel) + damper * closing);
    }
    for (Contact& contact : _contacts) contact.Normal.Push(body, contact.Load * substep);
}

std::optional<WheelSolver::Stop> WheelSolver::BumpStop(Contact& contact) {
    if (!contact.Ground) return std::nullopt;
    return Stop{contact.Normal, (contact.Tyre->Travel - contact.StartCompression) * contact.Slant, contact.StopImpulse};
}

/// A wall pushes the hub straight out of itself, gently, as an overrun bump stop pushes, and no more than it must: it
/// neither carries nor grips the tyre.
std::optional<WheelSolver::Stop> WheelSolver::WallStop(Contact& contact) {
    if (contact.WallDepth <= 0) return std::nullopt;
    return Stop{contact.Wall, -contact.WallDepth, contact.WallImpulse};
}

void WheelSolver::HoldStops(Body& body, float step, std::optional<Stop> (*find)(Contact& contact)) {
    bool isPressed = true;
    for (int round = 0; round < StopRounds && isPressed; ++round) {
        isPressed = false;
        for (Contact& contact : _contacts) {
            const std::optional<Stop> stop = find(contact);
            if (!stop) continue;
            const float room = stop->Room;
            const float leastSpeed = room > 0 ? -room / step : std::min(-room * StopRecovery / step, MaxRecoverySpeed);
            const float lacking = leastSpeed - stop->Along.Speed(body);
            if (lacking <= 0 && stop->Impulse == 0) continue;

            const float impulse = std::max(lacking / stop->Along.InverseMass, -stop->Impulse);
            stop->Along.Push(body, impulse);
            stop->Impulse += impulse;
            isPressed = true;
        }
    }
}

void WheelSolver::Grip(Body& body, float substep) {
    for (Contact& contact : _contacts) {
        Wheel& wheel = *contact.Tyre;
        Drive(wheel, substep);
        if (contact.Load > 0) {
            contact.Forward.Push(body, wheel.ForwardForce * substep);
            contact.Sideways.Push(body, wheel.SidewaysForce * substep);
        } else {
            wheel.ForwardForce = wheel.SidewaysForce = 0;
            wheel.Spin = MoveTowards(wheel.Spin, 0, BrakeImpulse(wheel, 0, substep) / SpinInertia(wheel));
        }
    }
    for (Contact& contact : _contacts) {
        if (contact.Load <= 0) continue;
        GripForward(body, contact, substep);
        GripSideways(body, contact, substep);
    }
}

void WheelSolver::GripForward(Body& body, Contact& contact, float substep) {
    Wheel& wheel = *contact.Tyre;
    Row& row = contact.Forward;
    const float inertia = SpinInertia(wheel);
    const float given = wheel.ForwardForce * substep;
    const float speed = row.Speed(body);
    const float freeSpeed = speed - given * row.InverseMass;
    const auto oppose = [&](float sliding, float inverseMass) {
        return TyreImpulse(wheel.ForwardFriction, sliding, std::abs(speed), contact.Load * substep, inverseMass);
    };

    // Try the locked wheel first: if the brake can hold it, nothing turns and so nothing creeps.
    const float brake = BrakeImpulse(wheel, contact.Load, substep);
    float impulse = oppose(freeSpeed, row.InverseMass);
    const float momentum = inertia * wheel.Spin - impulse * wheel.Radius;
    if (std::abs(momentum) <= brake) {
        wheel.Spin = 0;
    } else {
        wheel.Spin -= Sign(momentum) * brake / inertia;
        impulse =
            oppose(freeSpeed - wheel.Spin * wheel.Radius, row.InverseMass + wheel.Radius * wheel.Radius / inertia);
        wheel.Spin -= impulse * wheel.Radius / inertia;
    }
    row.Push(body, impulse - given);
    wheel.ForwardForce = impulse / substep;
}

void WheelSolver::GripSideways(Body& body, Contact& contact, float substep) {
    Wheel& wheel = *contact.Tyre;
    Row& row = contact.Sideways;
    const float given = wheel.SidewaysForce * substep;
    const float impulse = TyreImpulse(wheel.SidewaysFriction, row.Speed(body) - given * row.InverseMass,
                                      std::abs(contact.Forward.Speed(body)), contact.Load * substep, row.InverseMass);
    row.Push(body, impulse - given);
    wheel.SidewaysForce = impulse / substep;
}

void WheelSolver::Finish(const Body& body, const Contact& contact, float step) {
    Wheel& wheel = *contact.Tyre;
    wheel.SpinAngle = Repeat(wheel.SpinAngle + wheel.Spin * step * Rad2Deg, 360);

    const float compression = contact.StartCompression - contact.Normal.Speed(body) / contact.Slant * step;
    const bool touches = contact.Ground && (compression > 0 || contact.Normal.TotalImpulse > 0);
    wheel.Ground = touches ? contact.Ground : nullptr;
    wheel.Compression = Clamp(touches ? compression : contact.Blocked, 0, wheel.Travel);
    if (!touches) return;

    const float speed = contact.Forward.Speed(body);
    const float reference = std::max(std::abs(speed), MinSlipSpeed);
    wheel.ForwardSlip = (wheel.Spin * wheel.Radius - speed) / reference;
    wheel.SidewaysSlip = contact.Sideways.Speed(body) / reference;
    wheel.Load = contact.Normal.TotalImpulse / step;

    if (Body* ground = contact.Ground->Carrier; ground && ground->IsDynamic()) {
        // The solve took the ground for immovable; the full reaction would shoot light debris away.
        const float share = Clamp01(ground->Mass * body.Wheels.size() / body.Mass);
        const Vector3 impulse = wheel.Normal * contact.Normal.TotalImpulse +
                                wheel.Forward * contact.Forward.TotalImpulse +
                                wheel.Sideways * contact.Sideways.TotalImpulse;
        ground->Wake();
        ground->ApplyImpulse(impulse * -share, wheel.Point);
    }
}

}  // namespace engine::simulation
