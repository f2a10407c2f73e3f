/*
 * Measures gaps, overlaps and first impacts between convex solids, each a sharp core plus a skin
 * whose thickness is subtracted afterwards. Bullet's GJK and EPA see the core through an adapter
 * that passes their questions on to `Support`. `Measure` and `Overlap` run those tests once, while
 * `Sweep` repeats `Measure` on a copy that it moves forward. `Points` is a view, so whoever makes
 * a hull must keep its points alive for as long as the solid is used.
 */
#include "engine/physics/simulation/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/simulation/BulletMath.h"

namespace engine::simulation {
namespace {

/// Resting boxes overlap in the skin only, where the cheap distance test still answers.
constexpr float CuboidSkin = 0.02f;
constexpr float SweepTolerance = 0.001f;
// A sweep that has not settled after this many rounds counts as a miss.
constexpr int MaxSweepRounds = 32;

/// Shows Bullet the core of a solid, moved to near the origin for precision.
class Core final : public btConvexInternalShape {
public:
    Core(const Convex& convex, Vector3 origin) : _convex(convex) {
        _convex.Pose.Position -= origin;
        // Makes Bullet call the virtual functions below instead of a built-in shape's formula.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // The skin is taken off in `Measure` and `Overlap`; a margin here would count it twice.
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(_convex.Support(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* supports,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) supports[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    Convex _convex;
};

/// The direction from the other's centre to the own one, or up when they coincide.
Vector3 Apart(const Convex& own, const Convex& other) {
    const Vector3 apart = (own.Pose.Position - other.Pose.Position).Normalized();
    return apart == Vector3::Zero ? Vector3::Up : apart;
}

}  // namespace

Convex Convex::Sphere(Vector3 center, float radius) {
    return {.Pose = {center}, .Skin = radius};
}

Convex Convex::Capsule(Vector3 first, Vector3 second, float radius) {
    // The core is a line along local y. Ends at (0, 0, 0) and (0, 4, 0) give the centre (0, 2, 0)
    // and a half length of 2, and the skin reaches beyond both ends.
    return {.Pose = {(first + second) / 2, Quaternion::FromTo(Vector3::Up, second - first)},
            .HalfExtents = {0, Distance(first, second) / 2, 0},
            .Skin = radius};
}

Convex Convex::Cuboid(const Frame& pose, Vector3 halfExtents) {
    const Vector3 half = Abs(halfExtents);
    // The skin is cut out of the box, so the outer size stays: a half extent of 0.5 becomes a core
    // of 0.48 and a skin of 0.02. Halving the thinnest side keeps a thin box's core from turning
    // inside out.
    const float skin = std::min({CuboidSkin, half.x / 2, half.y / 2, half.z / 2});
    return {.Pose = pose, .HalfExtents = half - Vector3::One * skin, .Skin = skin};
}

Vector3 Convex::Support(Vector3 direction) const {
    const Vector3 local = Pose.Rotation.Inverse() * direction;
    if (Points.empty()) return Pose * Scale(HalfExtents, {Sign(local.x), Sign(local.y), Sign(local.z)});

    Vector3 best;
    float bestReach = -Infinity;
    for (const Vector3 point : Points) {
        if (const float reach = Dot(point, local); reach > bestReach) {
            best = point;
            bestReach = reach;
        }
    }
    return Pose * best;
}

Box Convex::Bounds() const {
    // Starts from a real point, as the origin need not lie within the hull.
    Box core = Points.empty() ? Box{-HalfExtents, HalfExtents} : Box{Points[0], Points[0]};
    for (const Vector3 point : Points) core = core.Including(point);
    // Turns the local box rather than the points, so the result encloses a rotated hull but may be
    // loose.
    return core.Placed(Pose).Grown(Skin);
}

Convex Convex::Near(const Box& region) const {
    constexpr float LargeExtent = 5;
    constexpr float Spare = 2;
    if (!Points.empty() || HalfExtents.LengthSquared() < LargeExtent * LargeExtent) return *this;

    // Brings the region into the solid's own space. The spare metres keep the cut faces away from
    // where the query takes place: for a floor reaching 500 m each way and a region from 299 to
    // 301, the part from 297 to 303 is kept.
    const Box local = region.Placed(Pose.ToLocal(Frame{})).Grown(Spare);
    // A region wholly beyond the solid collapses onto the nearest side, which leaves a flat piece
    // to measure against.
    const auto inside = [&](Vector3 point) { return Max(-HalfExtents, Min(point, HalfExtents)); };
    const Box kept{inside(local.Low), inside(local.High)};
    return {.Pose = {Pose * kept.Center(), Pose.Rotation}, .HalfExtents = kept.Extents(), .Skin = Skin};
}

Touch Measure(const Convex& own, const Convex& other) {
    const Vector3 origin = own.Pose.Position;
    const Core ownCore(own, origin);
    const Core otherCore(other, origin);
    const btTransform& identity = btTransform::getIdentity();

    // Both tests fail for flat cores that just touch; the line between the centres then has to do.
    Touch touch{origin, Apart(own, other), 0};
    const btVector3 guess = ToBullet(touch.Normal);
    btGjkEpaSolver2::sResults result;
    // The first test succeeds when the cores are apart. The second then finds the depth, which
    // comes back as a negative distance.
    if (btGjkEpaSolver2::Distance(&ownCore, identity, &otherCore, identity, guess, result) ||
        btGjkEpaSolver2::Penetration(&ownCore, identity, &otherCore, identity, guess, result, false)) {
        touch.Point = origin + FromBullet(result.witnesses[1]);
        touch.Distance = result.distance;
        // Cores that barely touch may yield no direction; the line between the centres then stays.
        if (const Vector3 normal = FromBullet(result.normal).Normalized(); normal != Vector3::Zero) {
            touch.Normal = normal;
        }
    }
    // Moves the point from the core out to the skin. Spheres of radius 1 and 0.5 with centres 2
    // apart have a gap of 2 - 1 - 0.5 = 0.5.
    return {touch.Point + touch.Normal * other.Skin, touch.Normal, touch.Distance - own.Skin - other.Skin};
}

bool Overlap(const Convex& own, const Convex& other) {
    const Vector3 origin = own.Pose.Position;
    const Core ownCore(own, origin);
    const Core otherCore(other, origin);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    // Where the cores are not apart, any depth that the penetration test finds, or its failure, is an overlap.
    if (!btGjkEpaSolver2::Distance(&ownCore, identity, &otherCore, identity, ToBullet(Apart(own, other)), result))
        return true;
    return result.distance - own.Skin - other.Skin <= 0;
}

std::optional<Touch> Sweep(Convex own, Vector3 direction, float maxDistance, const Convex& other) {
    // Each round advances to the plane that separates the two, so it can never pass through.
    const Vector3 start = own.Pose.Position;
    float travelled = 0;
    for (int round = 0; round < MaxSweepRounds; ++round) {
        // The other solid is trimmed to the way still ahead, which keeps the measurement precise.
        const Touch touch = Measure(own, other.Near(own.Bounds().Swept(direction * (maxDistance - travelled))));
        if (touch.Distance < SweepTolerance) return Touch{touch.Point, touch.Normal, travelled};

        // The share of the motion that closes the gap: 1 head on, 0.5 at 60 degrees to the normal.
        // Near 0 or below, the solids slide past or part, and as both are convex they cannot meet
        // later.
        const float approach = -Dot(direction, touch.Normal);
        if (approach < 1e-5f) break;
        // Aims half the tolerance short of the plane, so that the next round can fall under the
        // tolerance without overlap. A gap of 1.0005 at an approach of 0.5 advances by 2.
        travelled += (touch.Distance - SweepTolerance / 2) / approach;
        if (travelled > maxDistance) break;
        // Counted from the start, so that rounding does not add up over the rounds.
        own.Pose.Position = start + direction * travelled;
    }
    return std::nullopt;
}

}  // namespace engine::simulation
