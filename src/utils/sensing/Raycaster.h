#pragma once

#include <memory>
#include <span>

#include "engine/math/Color.h"
#include "utils/sensing/RaycasterInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// One physics query as a field: a ray, a sweep or a fan of rays, with a buffer for its hits.
/// Transforms are always its own, never the template's.
class Raycaster : public TemplatedSettings<RaycasterSettings, RaycasterInfo> {
public:
    using CastTypes = RaycasterSettings::CastTypes;
    using PositionTypes = RaycasterSettings::PositionTypes;
    using BoxCastHalfExtentsTypes = RaycasterSettings::BoxCastHalfExtentsTypes;

    Raycaster();

    TEMPLATED_SETTING(CastType);
    TEMPLATED_SETTING(QueryTriggerInteraction);
    TEMPLATED_SETTING(RaycastHitsCache);
    TEMPLATED_SETTING(OriginType);
    TEMPLATED_GETTER(OriginVector);
    TEMPLATED_SETTING(OriginInLocalSpace);
    TEMPLATED_SETTING(OriginTransformLocalSpace);
    TEMPLATED_GETTER(OriginTransform);
    TEMPLATED_SETTING(DirectionType);
    TEMPLATED_GETTER(DirectionVector);
    TEMPLATED_SETTING(DirectionInOriginTransformSpace);
    TEMPLATED_GETTER(DirectionTransform);
    TEMPLATED_SETTING(MaxDistance);
    TEMPLATED_SETTING(LayerMask);
    TEMPLATED_SETTING(Radius);
    TEMPLATED_SETTING(CapsuleCastPoint2Type);
    TEMPLATED_SETTING(CapsuleCastPoint2Vector);
    TEMPLATED_SETTING(CapsuleCastPoint2RelativeToOrigin);
    TEMPLATED_SETTING(CapsuleCastPoint2Transform);
    TEMPLATED_SETTING(BoxCastHalfExtentsType);
    TEMPLATED_SETTING(BoxCastHalfExtentsVector);
    TEMPLATED_SETTING(BoxCastOrientationTransform);
    TEMPLATED_SETTING(BoxCastHalfExtentsBoxCollider);
    TEMPLATED_SETTING(CastInsideBoxColliderBounds);

    // These also choose themselves as the source of the origin or direction.
    void SetOriginVector(Vector3Value origin);
    void SetOriginTransform(engine::Ref<engine::Transform> origin);
    void SetDirectionVector(Vector3Value direction);
    void SetDirectionTransform(engine::Ref<engine::Transform> direction);

    // In world space, worked out at each read.
    engine::Vector3 Origin() const;
    /// Not normalised.
    engine::Vector3 Direction() const;
    engine::Vector3 CapsuleCastPoint2() const;
    engine::Quaternion BoxCastOrientation() const;
    /// Of a box collider, a quarter of its size.
    engine::Vector3 BoxCastHalfExtents() const;

    /// Gives the number of entries of `RaycastHits` to look at. A fan fills them all, its misses with empty hits.
    int Cast();
    std::span<engine::RaycastHit> RaycastHits() const;
    void SetRaycastHits(std::vector<engine::RaycastHit> hits);
    /// Casts, and says whether the hit nearest to the origin is `target`.
    bool HitsFirst(const engine::Collider& target);

    /// The copy shares the hit buffer until one of the two changes its size.
    Raycaster Clone() const { return *this; }

    void DrawCast(engine::Color color, float duration) const;
    /// Draws in every frame, until it is stopped or another raycaster starts to.
    void StartDrawCast();
    void StopDrawCast();

private:
    engine::Ref<engine::Transform> OriginSpace() const;
    engine::Vector3 InsideBoxCenter() const;
    int CastFan(engine::QueryFilter filter);
    engine::Routine DrawCastRoutine() const;

    std::shared_ptr<std::vector<engine::RaycastHit>> _hits;
    engine::Lifeline _lifeline;
    RoutineTask _drawTask;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

template <>
struct engine::Codec<helpful::Raycaster> {
    static void Read(helpful::Raycaster& record, const Node& node, Reader& reader);
    static void Copy(helpful::Raycaster& copy, const helpful::Raycaster& original, const Remap& remap);
};
