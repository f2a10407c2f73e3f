/*
 * Compares the core shape's centroid at the body's start pose with that at its present pose, and
 * sweeps a sphere between the two. Each hit bends the rest of the way along the surface, changes
 * the velocity and is reported. The pose is corrected once, at the end, so it must already hold
 * the finished move.
 */
#include "engine/physics/simulation/TunnellingGuard.h"

#include <algorithm>

namespace engine::simulation {
namespace {

constexpr float MaxRadius = 0.25f;
/// The sphere stays well inside the body, so that it never meets what the body merely slides along.
constexpr float InnerShare = 0.7f;
constexpr float BackOff = 0.005f;
constexpr int MaxDeflections = 3;

}  // namespace

void GuardAgainstTunnelling(Body& body, const ShapeIndex& shapes, const CollisionRules& rules,
                            Visitor<const GuardImpact&> report) {
    if (!body.Core) return;
    const Shape& core = *body.Core;
    const Vector3 middle = core.Offset * core.Form->Centroid();
    const Vector3 goal = body.Pose * middle;
    const float radius = std::min(MaxRadius, core.Form->InnerRadius() * InnerShare);
    Vector3 position = body.StartPose * middle;
    Vector3 motion = goal - position;
    // Moves under half the radius are skipped: at 0.25, anything shorter than 0.125.
    if (motion.LengthSquared() < radius * radius / 4) return;

    const auto blocks = [&](const Shape& shape) {
        return !shape.IsTrigger && !(shape.Carrier && shape.Carrier->IsDynamic()) && rules.Meet(core, shape);
    };
    for (int deflection = 0; deflection < MaxDeflections; ++deflection) {
        const Vector3 direction = motion.Normalized();
        std::optional<Hit> hit;
        // Only what no dynamic body carries can block, so the sweep passes a heap of bodies by.
        shapes.Sweep(
            Convex::Sphere(position, radius), direction, motion.Length(), blocks,
            [&](const Hit& next) {
                // Surfaces that the sphere leaves or slides along don't count, or the one just hit
                // could stop it again.
                if (Dot(next.Normal, direction) < -1e-3f) KeepNearest(hit)(next);
            },
            Among::Fixed);
        if (!hit && deflection == 0) return;
        if (!hit) {
            position += motion;
            break;
        }

        position += direction * hit->Distance + hit->Normal * BackOff;
        motion = ProjectOnPlane(motion - direction * hit->Distance, hit->Normal);
        const Body* obstacle = hit->Target->Carrier;
        const Vector3 closing = body.Velocity - (obstacle ? obstacle->VelocityAt(hit->Point) : Vector3::Zero);
        const float bounciness = std::max(core.Bounciness, hit->Target->Bounciness);
        // Closing at 10 with bounciness 0.5 gives a change of 15, so the body leaves at 5. One
        // already separating gets none.
        const float change = std::max(0.0f, -Dot(closing, hit->Normal)) * (1 + bounciness);
        body.Velocity += hit->Normal * change;
        report({*hit, change * body.Mass});
    }
    // Only the position shifts; the rotation stays. Motion left after the last deflection is
    // dropped.
    body.Pose.Position += position - goal;
}

}  // namespace engine::simulation
