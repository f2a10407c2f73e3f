/*
 * Turns settings into one physics query and keeps its hits in a reusable buffer. The getters work
 * out origin, direction and box values from vectors, transforms or a box collider at the moment
 * they are called, so a cast follows moving objects. Cast sizes the buffer, picks the query by
 * cast type and returns how many entries to look at; HitsFirst builds on it. DrawCast reads the
 * same settings to show the query without running it, and a routine can repeat that in every
 * frame.
 */
#include "utils/sensing/Raycaster.h"

#include "engine/render/DebugDraw.h"
#include "foundation/routines/RoutineController.h"
#include "utils/helpers/NearestHelpers.h"
#include "utils/helpers/VectorHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

ENGINE_REGISTER(RaycasterInfo);

Raycaster::Raycaster() {
    for (const auto transform :
         {&Values::OriginTransformLocalSpace, &Values::OriginTransform, &Values::DirectionTransform,
          &Values::CapsuleCastPoint2Transform, &Values::BoxCastOrientationTransform}) {
        // Setting even a null makes the value this raycaster's own, so the template's transform is
        // not used in its place.
        Set(transform, nullptr);
    }
}

void Raycaster::SetOriginVector(Vector3Value origin) {
    Set(&Values::OriginVector, std::move(origin));
    // Without this the new vector would be stored but ignored while the type still says Transform.
    SetOriginType(PositionTypes::Vector3);
}

void Raycaster::SetOriginTransform(Ref<Transform> origin) {
    Set(&Values::OriginTransform, origin);
    SetOriginType(PositionTypes::Transform);
}

void Raycaster::SetDirectionVector(Vector3Value direction) {
    Set(&Values::DirectionVector, std::move(direction));
    SetDirectionType(PositionTypes::Vector3);
}

void Raycaster::SetDirectionTransform(Ref<Transform> direction) {
    Set(&Values::DirectionTransform, direction);
    SetDirectionType(PositionTypes::Transform);
}

Vector3 Raycaster::Origin() const {
    // A transform as origin overrides the vector and the local space option.
    if (OriginType() == PositionTypes::Transform) return OriginTransform()->Position();
    const Vector3 origin = OriginVector().Value();
    // The local space option needs its transform to be set, since it is dereferenced here.
    return OriginInLocalSpace() ? OriginTransformLocalSpace()->TransformPoint(origin) : origin;
}

Vector3 Raycaster::Direction() const {
    if (DirectionType() == PositionTypes::Transform) return DirectionTransform()->Position();
    const Vector3 direction = DirectionVector().Value();
    // With no origin transform to turn it, the direction is taken as a world one.
    return DirectionInOriginTransformSpace() && OriginSpace() ? OriginSpace()->TransformDirection(direction)
                                                              : direction;
}

Vector3 Raycaster::CapsuleCastPoint2() const {
    if (CapsuleCastPoint2Type() == PositionTypes::Transform) return CapsuleCastPoint2Transform()->Position();
    const Vector3 point = CapsuleCastPoint2Vector().Value();
    // The offset is added in world axes and does not turn with the origin: origin (1, 0, 0) and
    // point (0, 2, 0) give (1, 2, 0).
    return CapsuleCastPoint2RelativeToOrigin() ? point + Origin() : point;
}

Quaternion Raycaster::BoxCastOrientation() const {
    // The orientation transform is needed only when the extents do not come from a box collider.
    return BoxCastHalfExtentsType() == BoxCastHalfExtentsTypes::BoxCollider
               ? BoxCastHalfExtentsBoxCollider()->GetTransform().Rotation()
               : BoxCastOrientationTransform()->Rotation();
}

Vector3 Raycaster::BoxCastHalfExtents() const {
    return BoxCastHalfExtentsType() == BoxCastHalfExtentsTypes::BoxCollider
               ? BoxCastHalfExtentsBoxCollider()->Size() / 4
               : BoxCastHalfExtentsVector().Value();
}

int Raycaster::Cast() {
    // A negative setting would make an impossible buffer size, so -3 counts as 0.
    const int size = std::max(0, RaycastHitsCache());
    // A change of size allocates a new buffer, which leaves clones with the old one. Spans taken
    // earlier must not be used after a cast, as their buffer may be gone.
    if (std::ssize(RaycastHits()) != size) SetRaycastHits(std::vector<RaycastHit>(size));

    const QueryFilter filter{LayerMask(), QueryTriggerInteraction()};
    if (CastType() == CastTypes::RaycastsOnSphere) return CastFan(filter);
    if (CastType() == CastTypes::BoxCast && CastInsideBoxColliderBounds()) {
        // The extents are doubled in this mode: a collider 4 wide yields 1 from the getter and 2
        // here, half its side.
        const auto box = QueryShape::Box(InsideBoxCenter(), BoxCastHalfExtents() * 2, BoxCastOrientation());
        // The distance is 0, so the box is tested where it stands, and the direction and maximum
        // distance settings play no part.
        return Physics::Sweep(box, BoxCastHalfExtentsBoxCollider()->GetTransform().Forward(), 0, RaycastHits(), filter);
    }

    // Settings may be random, so they are read one after another: the order of arguments is up to the compiler.
    const Vector3 origin = Origin();
    const Vector3 direction = Direction();
    const float distance = MaxDistance().Value();
    // Direction and distance are captured as already read, so the shapes share them and random
    // settings are not drawn again.
    const auto sweep = [&](const QueryShape& shape) {
        return Physics::Sweep(shape, direction, distance, RaycastHits(), filter);
    };
    switch (CastType()) {
        case CastTypes::Raycast: return Physics::Raycast(origin, direction, distance, RaycastHits(), filter);
        case CastTypes::SphereCast: return sweep(QueryShape::Sphere(origin, Radius().Value()));
        case CastTypes::CapsuleCast: {
            const Vector3 end = CapsuleCastPoint2();
            return sweep(QueryShape::Capsule(origin, end, Radius().Value()));
        }
        case CastTypes::BoxCast: return sweep(QueryShape::Box(origin, BoxCastHalfExtents(), BoxCastOrientation()));
        default: return 0;
    }
}

std::span<RaycastHit> Raycaster::RaycastHits() const {
    // Before the first cast or SetRaycastHits there is no buffer, and the span is empty.
    return _hits ? std::span(*_hits) : std::span<RaycastHit>();
}

void Raycaster::SetRaycastHits(std::vector<RaycastHit> hits) {
    // A new vector is made instead of changing the old one, which a clone may still be using.
    _hits = std::make_shared<std::vector<RaycastHit>>(std::move(hits));
}

bool Raycaster::HitsFirst(const Collider& target) {
    const int count = Cast();
    if (count == 0) return false;
    // Only the first `count` entries belong to this cast; those after them may be left from an
    // earlier one. The nearest is copied over the first.
    HelpersAndExtensions::GetNearestHit(RaycastHits(), Origin(), RaycastHits()[0], count);
    return RaycastHits()[0].Collider == &target;
}

void Raycaster::DrawCast(Color color, float duration) const {
    if (CastType() == CastTypes::BoxCast && CastInsideBoxColliderBounds()) {
        // Uses the same centre, doubled extents and orientation as Cast, so the two must be
        // changed together.
        return DebugDraw::Box(InsideBoxCenter(), BoxCastHalfExtents() * 2, BoxCastOrientation(), color, duration);
    }
    const Vector3 origin = Origin();
    // Read on demand, because the fan and the capsule drawing do not use it.
    const auto reach = [this] { return Direction() * MaxDistance().Value(); };
    switch (CastType()) {
        case CastTypes::Raycast: return DebugDraw::Arrow(origin, reach(), color, duration);
        case CastTypes::SphereCast:
            return DebugDraw::Capsule(origin, origin + reach(), Radius().Value(), color, duration);
        case CastTypes::CapsuleCast:
            return DebugDraw::Capsule(origin, CapsuleCastPoint2(), Radius().Value(), color, duration);
        case CastTypes::BoxCast:
            // The box is drawn at the start and at the end of its sweep, with an arrow between
            // them.
            for (const Vector3 center : {origin, origin + reach()}) {
                DebugDraw::Box(center, BoxCastHalfExtents(), BoxCastOrientation(), color, duration);
            }
            return DebugDraw::Arrow(origin, reach(), color, duration);
        case CastTypes::RaycastsOnSphere:
            for (const Vector3 direction : HelpersAndExtensions::PointsOnSphere(RaycastHitsCache())) {
                // Halved to match CastFan, whose rays reach half the radius.
                DebugDraw::Arrow(origin, direction * Radius().Value() / 2, color, duration);
            }
    }
}

void Raycaster::StartDrawCast() {
    // The coroutine goes on using this object after the call returns, so it must not outlive it.
    _drawTask = RoutineController::StartRoutine(_lifeline, DrawCastRoutine(), "DrawCastRoutine");
}

void Raycaster::StopDrawCast() {
    if (_drawTask) _drawTask.Stop();
}

Ref<Transform> Raycaster::OriginSpace() const {
    // May be null when no local space transform is set; Direction checks for that.
    return OriginType() == PositionTypes::Transform ? OriginTransform() : OriginTransformLocalSpace();
}

Vector3 Raycaster::InsideBoxCenter() const {
    // Needs both the orientation transform and the box collider. The collider's centre is taken as
    // a point in that transform's space.
    return BoxCastOrientationTransform()->TransformPoint(BoxCastHalfExtentsBoxCollider()->Center());
}

int Raycaster::CastFan(QueryFilter filter) {
    const std::span<RaycastHit> hits = RaycastHits();
    // The buffer size sets the number of rays, one direction for each entry.
    const std::vector<Vector3> directions = HelpersAndExtensions::PointsOnSphere(static_cast<int>(hits.size()));
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const float radius = Radius().Value();
        // A miss overwrites the entry with an empty hit, so no old hit survives and entry i still
        // belongs to direction i. The radius is read for each ray, so a random one varies their
        // reach: 4 gives a ray 2 long.
        hits[i] = Physics::Raycast(Origin(), directions[i] * radius, radius / 2, filter).value_or(RaycastHit());
    }
    return static_cast<int>(hits.size());
}

Routine Raycaster::DrawCastRoutine() const {
    while (true) {
        DrawCast(Color::Red, 0);
        // Waiting for the next frame keeps this endless loop from blocking the program.
        co_await NextFrame();
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

void engine::Codec<helpful::Raycaster>::Read(helpful::Raycaster& record, const Node& node, Reader& reader) {
    helpful::TemplatedSettingsCodec<helpful::Raycaster>::Read(record, node, reader);
}

void engine::Codec<helpful::Raycaster>::Copy(helpful::Raycaster& copy, const helpful::Raycaster& original,
                                             const Remap& remap) {
    helpful::TemplatedSettingsCodec<helpful::Raycaster>::Copy(copy, original, remap);
}
