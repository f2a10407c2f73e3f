#include "engine/physics/simulation/Pair.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/ShapeIndex.h"

namespace engine::simulation {
namespace {

/// Down to this depth a corner above a triangle has surely come through its face, not round its edge.
constexpr float ShallowDepth = 0.1f;
constexpr float FaceCosine = 0.999f;
/// A wall's triangle that faces up or down more than this is a top or a roof; the others are its faces.
constexpr float WallTopCosine = 0.5f;
/// The sine of the lean against a wall beyond which the wall may right a vehicle.
constexpr float LeastRightedLean = 0.2f;

struct ContactReceiver final : btDiscreteCollisionDetectorInterface::Result {
    explicit ContactReceiver(Visitor<const Touch&> receive) : Receive(receive) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        Receive({FromBullet(point), FromBullet(normal), distance});
    }

    Visitor<const Touch&> Receive;
};

Convex SolidNear(const Shape& shape, const Shape& other) {
    return shape.Form->Solid(shape.Pose).Near(other.Bounds);
}

/// Whether the surface goes on beyond the edge at `point`, be it in this mesh or in the next. A body that slides over
/// such a seam must not catch on it. The next is a surface that no dynamic body carries: the bodies heaped about are
/// no ground, and looking among them would visit the whole heap.
bool IsSeam(Vector3 point, Vector3 outward, Vector3 faceNormal, const Shape& slider, const Shape& mesh,
            const ShapeIndex& surroundings) {
    constexpr float Beyond = 0.03f;
    constexpr float Above = 0.1f;
    constexpr float Below = 0.02f;
    const Vector3 origin = point + ProjectOnPlane(outward, faceNormal).Normalized() * Beyond + faceNormal * Above;
    if (mesh.Form->Raycast(mesh.Pose.ToLocal(origin), mesh.Pose.Rotation.Inverse() * -faceNormal, Above + Below))
        return true;
    bool continues = false;
    surroundings.Raycast(
        origin, -faceNormal, Above + Below,
        [&](const Shape& shape) { return &shape != &mesh && !shape.IsTrigger && shape.Carrier != slider.Carrier; },
        [&](const Hit&) { continues = true; }, Among::Fixed);
    return continues;
}

Vector3 StartVelocity(const Shape& shape) {
    return shape.Carrier ? shape.Carrier->StartVelocity : Vector3::Zero;
}

RigidBody* BodyOf(const Shape& shape) {
    return shape.Carrier ? shape.Carrier->Owner : nullptr;
}

}  // namespace

bool IsFace(Vector3 normal, Vector3 up) {
    return std::abs(Dot(normal, up)) < WallTopCosine;
}

Vector3 WallPushPoint(Vector3 point, Vector3 face, const Body& body, Vector3 up) {
    const Vector3 bodyUp = body.Pose.Rotation * Vector3::Up;
    const Vector3 spin = body.AngularResponse(Cross(point - body.Center(), face));
    if (-Dot(bodyUp, face) > LeastRightedLean && Dot(Cross(spin, bodyUp), up) > 0) return point;
    // The vehicle's own upright, as it stands on a climbing or banked road: about any other, the vehicle's inertia
    // turns a push that yaws it into a roll as well. Lying on its side it has none in the face, and the world's serves.
    Vector3 upright = ProjectOnPlane(bodyUp, face);
    if (upright.LengthSquared() < 0.25f) upright = ProjectOnPlane(up, face);
    upright = upright.Normalized();
    return point + upright * Dot(body.Center() - point, upright);
}

Pair::Pair(Shape& first, Shape& second)
    : First(first), Second(second), Manifold(nullptr, nullptr, 0, Margin, BT_LARGE_FLOAT) {}

void Pair::Update(const ShapeIndex& surroundings, Vector3 up) {
    if (IsTrigger()) {
        _isTouching = Overlap();
        return;
    }
    Manifold.refreshContactPoints(ToBullet(First.Pose), ToBullet(Second.Pose));
    if (Second.Form->Mesh()) {
        CollideWithMesh(First, Second, surroundings, up);
    } else if (First.Form->Mesh()) {
        CollideWithMesh(Second, First, surroundings, up);
    } else if (First.Form->IsCuboid() && Second.Form->IsCuboid()) {
        CollideCuboids();
    } else {
        CollideSolids();
    }
    _isTouching = Presses();
}

void Pair::Separate() {
    Manifold.clearManifold();
    _isTouching = false;
}

bool Pair::Overlap() const {
    const auto& [solid, other] = First.Form->Mesh() ? std::tie(Second, First) : std::tie(First, Second);
    return other.Form->Overlaps(ShapeIndex::SeenFrom(other, SolidNear(solid, other)));
}

void Pair::CollideCuboids() {
    const Convex first = SolidNear(First, Second);
    const Convex second = SolidNear(Second, First);
    const btBoxShape firstBox(ToBullet(first.HalfExtents + Vector3::One * first.Skin));
    const btBoxShape secondBox(ToBullet(second.HalfExtents + Vector3::One * second.Skin));

    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = ToBullet(first.Pose);
    input.m_transformB = ToBullet(second.Pose);
    const auto add = [&](const Touch& touch) { Add(First, touch); };
    ContactReceiver receiver(add);
    btBoxBoxDetector(&firstBox, &secondBox).getClosestPoints(input, receiver, nullptr);
}

void Pair::CollideSolids() {
    const Touch touch = Measure(SolidNear(First, Second), SolidNear(Second, First));
    if (touch.Distance > Margin) return;
    if (Improves(touch.Distance)) Add(First, touch);
    AddCornersOn(First, Second, touch);
    AddCornersOn(Second, First, {touch.Point + touch.Normal * touch.Distance, -touch.Normal, touch.Distance});
}

/// One point a step would let a flat side rock while it slides.
void Pair::AddCornersOn(const Shape& own, const Shape& other, const Touch& touch) {
    const Convex solid = own.Form->Solid(own.Pose);
    const Vector3 down = other.Pose.Rotation.Inverse() * -touch.Normal;
    solid.ForEachCorner([&](Vector3 corner) {
        const float height = Dot(corner - touch.Point, touch.Normal);
        if (height - solid.Skin > Margin) return;
        const Vector3 foot = corner - touch.Normal * height;
        if (other.Form->Raycast(other.Pose.ToLocal(foot + touch.Normal * Margin), down, 2 * Margin)) {
            Add(own, {foot, touch.Normal, height - solid.Skin});
        }
    });
}

void Pair::CollideWithMesh(const Shape& solid, const Shape& mesh, const ShapeIndex& surroundings, Vector3 up) {
    const Convex convex = solid.Form->Solid(mesh.Pose.ToLocal(solid.Pose));
    const Box region = solid.Form->Bounds().Placed(mesh.Pose.ToLocal(solid.Pose)).Grown(Margin);
    const Vector3 localUp = mesh.Pose.Rotation.Inverse() * up;
    const Body* vehicle = mesh.IsWall && solid.Carrier && !solid.Carrier->Wheels.empty() ? solid.Carrier : nullptr;

    mesh.Form->Mesh()->ForEachIn(region, [&](const Triangle& triangle) {
        const Vector3 normal = triangle.NormalTowards(convex.Pose.Position);
        // A wall's face pushes only straight out of itself, never up or down it, whatever edge of it a solid meets.
        // Its upper edge lifted a car that hit it side-on and threw it over the top; pushed down at speed, a
        // motorcycle sprang back up from the road and over.
        const bool isWallFace = mesh.IsWall && up != Vector3::Zero && IsFace(normal, localUp);
        // A wall is a closed solid, and its faces look out of it. One pushes only a solid that stands before it: the
        // end of a barrier pushed a body that slid along the barrier's face straight back as it reached the end, and
        // stopped it dead.
        if (isWallFace && Dot(triangle.Normal(), convex.Pose.Position - triangle.Corners[0]) < 0) return;
        const auto add = [&](Vector3 point, Vector3 push, float distance) {
            if (!isWallFace) return Add(solid, {mesh.Pose * point, mesh.Pose.Rotation * push, distance});
            const Vector3 face = mesh.Pose.Rotation * normal;
            const Vector3 at = mesh.Pose * point;
            Add(solid, {vehicle ? WallPushPoint(at, face, *vehicle, up) : at, face, distance},
                Cross(up, face).Normalized());
        };
        const auto height = [&](Vector3 point) { return Dot(point - triangle.Corners[0], normal); };
        const Vector3 deepest = convex.Support(-normal);
        const float clearance = height(deepest) - convex.Skin;
        if (clearance > Margin) return;

        if (clearance < -ShallowDepth || !triangle.Covers(deepest)) {
            const Touch touch = Measure(convex, triangle.AsConvex());
            if (touch.Distance > Margin) return;
            if (Dot(touch.Normal, normal) < FaceCosine &&
                !IsSeam(mesh.Pose * touch.Point, mesh.Pose.Rotation * touch.Normal,
                        mesh.Pose.Rotation * triangle.Normal(), solid, mesh, surroundings)) {
                return add(touch.Point, touch.Normal, touch.Distance);
            }
            const float depth = touch.Distance * Clamp01(Dot(touch.Normal, normal));
            if ((touch.Distance < 0 || Dot(touch.Normal, normal) >= FaceCosine) && Improves(depth)) {
                add(touch.Point, normal, depth);
            }
        }
        convex.ForEachCorner([&](Vector3 corner) {
            const float gap = height(corner) - convex.Skin;
            if (gap <= Margin && triangle.Covers(corner)) add(corner - normal * height(corner), normal, gap);
        });
    });
}

/// A full manifold gives up a point for every new one. Trading a corner for a point that is no deeper would keep a
/// resting body trembling.
bool Pair::Improves(float distance) const {
    constexpr float Deeper = 0.002f;
    if (Manifold.getNumContacts() < MANIFOLD_CACHE_SIZE) return true;
    for (int i = 0; i < MANIFOLD_CACHE_SIZE; ++i) {
        if (distance > Manifold.getContactPoint(i).getDistance() - Deeper) return false;
    }
    return true;
}

void Pair::Add(const Shape& own, const Touch& touch, Vector3 level) {
    if (touch.Distance > Margin) return;
    const bool isFirst = &own == &First;
    const Vector3 onOwn = touch.Point + touch.Normal * touch.Distance;
    const Vector3 onFirst = isFirst ? onOwn : touch.Point;
    const Vector3 onSecond = isFirst ? touch.Point : onOwn;

    btManifoldPoint point(ToBullet(First.Pose.ToLocal(onFirst)), ToBullet(Second.Pose.ToLocal(onSecond)),
                          ToBullet(isFirst ? touch.Normal : -touch.Normal), touch.Distance);
    point.m_positionWorldOnA = ToBullet(onFirst);
    point.m_positionWorldOnB = ToBullet(onSecond);
    point.m_combinedFriction = (First.Friction + Second.Friction) / 2;
    point.m_combinedRestitution = std::max(First.Bounciness, Second.Bounciness);
    if (level != Vector3::Zero) {
        // Nor does its friction drag a solid up or down it: a car that struck a barrier at speed, spun by the blow, was
        // dragged up the face by the part of it that moved down, and lifted its wheels over the top. The friction acts
        // only along the level line, in two rows of half the grip each, since the solver takes two.
        point.m_lateralFrictionDir1 = point.m_lateralFrictionDir2 = ToBullet(level);
        point.m_combinedFriction /= 2;
        point.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
    }
    if (const int known = Manifold.getCacheEntry(point); known >= 0) {
        Manifold.replaceContactPoint(point, known);
    } else {
        Manifold.addManifoldPoint(point);
    }
}

void Pair::RecordImpact(const Shape& struck, const Touch& touch, float impulse) {
    _impact = {touch.Point, &struck == &First ? touch.Normal : -touch.Normal};
    _impactImpulse += impulse;
    _isTouching = true;
}

std::optional<ContactEvent> Pair::Report() {
    using enum ContactEvent::Stage;
    const bool wasTouching = std::exchange(_wasTouching, _isTouching);
    if (!wasTouching && !_isTouching) return std::nullopt;

    ContactEvent event{.When = !_isTouching ? Ended : (wasTouching ? Stayed : Began),
                       .IsTrigger = IsTrigger(),
                       .Colliders = {First.Owner, Second.Owner},
                       .Bodies = {BodyOf(First), BodyOf(Second)},
                       .RelativeVelocity = StartVelocity(Second) - StartVelocity(First)};
    if (_impact) {
        event.Points[event.PointCount++] = *_impact;
        event.Impulse = _impact->Normal * std::exchange(_impactImpulse, 0);
        _impact.reset();
    }
    for (int i = 0; i < Manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = Manifold.getContactPoint(i);
        const Touch touch{FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB), point.m_distance1};
        event.Impulse += touch.Normal * point.m_appliedImpulse;
        if (event.PointCount < std::ssize(event.Points)) event.Points[event.PointCount++] = touch;
    }
    return event;
}

}  // namespace engine::simulation
