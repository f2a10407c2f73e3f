/*
 * Holds the settings of a cast as plain data and lists them once, in ForEach, for the code that
 * handles settings by name. The asset class describes that list to the engine through
 * SettingsTemplate, and a TemplatedSettings record over the same struct uses it to read, copy and
 * fill in its own values. Such a record chooses setting by setting between its own value and the
 * template's, so one cast may mix values from both.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "foundation/values/Values.h"
#include "utils/sensing/TemplatedSettings.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// What a `Raycaster` casts, from where and how far.
struct RaycasterSettings {
    ENGINE_NESTED_ENUM(CastTypes, Raycast, SphereCast, CapsuleCast, BoxCast, RaycastsOnSphere);
    ENGINE_NESTED_ENUM(PositionTypes, Vector3, Transform);
    ENGINE_NESTED_ENUM(BoxCastHalfExtentsTypes, Vector3, BoxCollider);

    CastTypes CastType = CastTypes::Raycast;
    engine::QueryTriggers QueryTriggerInteraction = engine::QueryTriggers::Default;
    // One number serves both uses: raising it from 10 to 20 to keep more hits also doubles the
    // rays of a fan.
    int RaycastHitsCache = 10;  ///< size of the hit buffer, and the number of rays of a fan

    // The type and the values it chooses between are separate settings, each with its own changed
    // flag. A record that sets only OriginType still takes OriginVector and OriginTransform from
    // its template.
    PositionTypes OriginType = PositionTypes::Vector3;
    Vector3Value OriginVector;
    bool OriginInLocalSpace = false;  ///< OriginVector is a point of OriginTransformLocalSpace
    engine::Ref<engine::Transform> OriginTransformLocalSpace;
    engine::Ref<engine::Transform> OriginTransform;

    PositionTypes DirectionType = PositionTypes::Vector3;
    Vector3Value DirectionVector;
    bool DirectionInOriginTransformSpace = false;
    // A transform at (3, 0, 4) stands for the direction (3, 0, 4), or (0.6, 0, 0.8) at unit
    // length, however it is turned.
    engine::Ref<engine::Transform> DirectionTransform;  ///< its world position serves as the direction

    FloatValue MaxDistance;
    engine::LayerMask LayerMask;
    FloatValue Radius;  ///< of a sphere or capsule; the rays of a fan reach half as far

    PositionTypes CapsuleCastPoint2Type = PositionTypes::Vector3;
    Vector3Value CapsuleCastPoint2Vector;
    bool CapsuleCastPoint2RelativeToOrigin = false;
    engine::Ref<engine::Transform> CapsuleCastPoint2Transform;

    BoxCastHalfExtentsTypes BoxCastHalfExtentsType = BoxCastHalfExtentsTypes::Vector3;
    Vector3Value BoxCastHalfExtentsVector;
    engine::Ref<engine::Transform> BoxCastOrientationTransform;
    engine::Ref<engine::BoxCollider> BoxCastHalfExtentsBoxCollider;
    bool CastInsideBoxColliderBounds = false;  ///< test the collider's own box in place instead of sweeping

    template <class Visitor>
    static void ForEach(Visitor visit) {
        // A record accepts either string as a key, while the asset is described only under the
        // first. If a string changes here, a record whose content still uses the old one fails
        // with an unknown setting.
        visit("CastType", "_castType", &RaycasterSettings::CastType);
        visit("QueryTriggerInteraction", "_queryTriggerInteraction", &RaycasterSettings::QueryTriggerInteraction);
        visit("RaycastHitsCache", "_raycastHitsCache", &RaycasterSettings::RaycastHitsCache, engine::ranges::Counts);
        visit("OriginType", "_originType", &RaycasterSettings::OriginType);
        visit("OriginVector", "_originVector", &RaycasterSettings::OriginVector, engine::ranges::Positions);
        visit("OriginInLocalSpace", "_originInLocalSpace", &RaycasterSettings::OriginInLocalSpace);
        visit("OriginTransformLocalSpace", "_originTransformLocalSpace", &RaycasterSettings::OriginTransformLocalSpace);
        visit("OriginTransform", "_originTransform", &RaycasterSettings::OriginTransform);
        visit("DirectionType", "_directionType", &RaycasterSettings::DirectionType);
        // Only the way it points counts.
        visit("DirectionVector", "_directionVector", &RaycasterSettings::DirectionVector, engine::ranges::Default);
        visit("DirectionInOriginTransformSpace", "_directionInOriginTransformSpace",
              &RaycasterSettings::DirectionInOriginTransformSpace);
        visit("DirectionTransform", "_directionTransform", &RaycasterSettings::DirectionTransform);
        visit("MaxDistance", "_maxDistance", &RaycasterSettings::MaxDistance, engine::ranges::Sizes);
        visit("LayerMask", "_layerMask", &RaycasterSettings::LayerMask);
        visit("Radius", "_radius", &RaycasterSettings::Radius, engine::ranges::Sizes);
        visit("CapsuleCastPoint2Type", "_capsuleCastPoint2Type", &RaycasterSettings::CapsuleCastPoint2Type);
        // A point, or an offset from the origin.
        visit("CapsuleCastPoint2Vector", "_capsuleCastPoint2Vector", &RaycasterSettings::CapsuleCastPoint2Vector,
              engine::ranges::Positions);
        visit("CapsuleCastPoint2RelativeToOrigin", "_capsuleCastPoint2RelativeToOrigin",
              &RaycasterSettings::CapsuleCastPoint2RelativeToOrigin);
        visit("CapsuleCastPoint2Transform", "_capsuleCastPoint2Transform",
              &RaycasterSettings::CapsuleCastPoint2Transform);
        visit("BoxCastHalfExtentsType", "_boxCastHalfExtentsType", &RaycasterSettings::BoxCastHalfExtentsType);
        visit("BoxCastHalfExtentsVector", "_boxCastHalfExtentsVector", &RaycasterSettings::BoxCastHalfExtentsVector,
              engine::ranges::Sizes);
        visit("BoxCastOrientationTransform", "_boxCastOrientationTransform",
              &RaycasterSettings::BoxCastOrientationTransform);
        visit("BoxCastHalfExtentsBoxCollider", "_boxCastHalfExtentsBoxCollider",
              &RaycasterSettings::BoxCastHalfExtentsBoxCollider);
        visit("CastInsideBoxColliderBounds", "_castInsideBoxColliderBounds",
              &RaycasterSettings::CastInsideBoxColliderBounds);
    }
};

/// Cast settings that many `Raycaster`s share.
class RaycasterInfo : public SettingsTemplate<RaycasterSettings> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
