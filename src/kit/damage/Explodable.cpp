/*
 * Hurts the targets that a cast finds and no obstacle shields. FindAffected first collects every
 * target with its falloff, direction and position, and only then does Hurt deliver the hits, so
 * one hit cannot change who else is on the list. The effect plays after the hits, and DestroySelf
 * takes effect last.
 */
#include "kit/damage/Explodable.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void Explodable::Describe(Type<Explodable>& type) {
    type.Field("ExplodeOnStart", &Explodable::ExplodeOnStart);
    type.Field("TargetRaycaster", &Explodable::TargetRaycaster);
    type.Field("ColliderChecker", &Explodable::ColliderChecker);
    type.Field("ObstacleRaycaster", &Explodable::ObstacleRaycaster);
    type.Field("ObstacleTargetOffsets", &Explodable::ObstacleTargetOffsets, ranges::Offsets);
    type.Field("AffectEvenly", &Explodable::AffectEvenly);
    type.Field("DestroySelf", &Explodable::DestroySelf);
    type.Field("DamagerInfo", &Explodable::DamagerInfo);
    type.Field("ConsiderRadius", &Explodable::ConsiderRadius);
    type.Field("ExplodeFromTransformPivotPoint", &Explodable::ExplodeFromTransformPivotPoint);
    type.Field("_explosionFX", &Explodable::_explosionFX);
    type.Field("OnDamage", &Explodable::OnDamage);
    type.Operation("Explode", Overload<>(&Explodable::Explode));
    type.Operation("Explode", Overload<Vector3>(&Explodable::Explode));
}
ENGINE_REGISTER(Explodable);

void Explodable::Started() {
    if (ExplodeOnStart) Explode();
}

void Explodable::Explode(Vector3 position) {
    const Raycaster::PositionTypes originType = TargetRaycaster.OriginType();
    TargetRaycaster.SetOriginVector(position);
    TargetRaycaster.SetOriginType(originType);
    Explode();
}

void Explodable::Explode() {
    // A hit may set off this same object again, for instance through a listener, and that call
    // must not start a blast inside the running one.
    if (_isExploding) return;
    if (ExplodeFromTransformPivotPoint) TargetRaycaster.SetOriginVector(GetTransform().Position());
    const Vector3 origin = ExplodeFromTransformPivotPoint ? GetTransform().Position() : TargetRaycaster.Origin();

    _isExploding = true;
    RunGuarded([&] { Hurt(FindAffected(origin)); });
    PlayAt(_explosionFX, origin);
    // Has to be reached after each blast, because with the flag left set every later call would
    // return at once.
    _isExploding = false;

    if (DestroySelf) GetSceneObject().Destroy();
}

std::vector<Explodable::Affected> Explodable::FindAffected(Vector3 origin) {
    const int count = TargetRaycaster.Cast();
    const float radius = TargetRaycaster.Radius().Value();

    std::vector<Affected> affected;
    for (const RaycastHit& hit : TargetRaycaster.RaycastHits().first(count)) {
        const Ref<IDamagable> target = FindDamagable(hit.Collider);
        if (!target || !ColliderChecker.IsColliderPassed(*hit.Collider, &GetTransform())) continue;
        if (IsBlocked(*hit.Collider, origin, radius)) continue;

        const Vector3 closest = hit.Collider->ClosestPoint(origin);
        // Falls from 1 at the origin to 0 at the radius, measured to the collider's closest point:
        // with a radius of 10 and a distance of 4 it is 0.6. A radius of 0 gives full strength,
        // which also avoids dividing by zero.
        const float falloff = ConsiderRadius && radius > 0 ? Clamp01(1 - Distance(closest, origin) / radius) : 1;
        // The push points towards the collider's transform, while the hit is placed at its closest
        // point.
        affected.push_back({target, falloff, (hit.Collider->GetTransform().Position() - origin).Normalized(), closest});
    }
    return affected;
}

bool Explodable::IsBlocked(const Collider& target, Vector3 origin, float radius) {
    Vector3 offset;
    // Without a matching tag the offset keeps its default, and the ray aims at the centre of the
    // target's bounds.
    TagPairHelper::GetValueFromArray(ObstacleTargetOffsets, &target.GetSceneObject(), offset);
    ObstacleRaycaster.SetCastType(Raycaster::CastTypes::Raycast);
    ObstacleRaycaster.SetOriginVector(origin);
    ObstacleRaycaster.SetDirectionVector((target.WorldBounds().Center + offset - origin).Normalized());
    ObstacleRaycaster.SetMaxDistance(radius * 0.5f);

    const int count = ObstacleRaycaster.Cast();
    if (count == 0) return false;
    RaycastHit obstacle;
    const std::vector<Ref<SceneObject>> self{&GetSceneObject()};
    HelpersAndExtensions::GetNearestHit(ObstacleRaycaster.RaycastHits(), origin, obstacle, self, count);
    // An obstacle shields only if it is nearer than the target's transform: for a target at
    // distance 5, a wall at 3 does and one at 6 does not.
    return Distance(obstacle.Point, origin) < Distance(target.GetTransform().Position(), origin);
}

void Explodable::Hurt(const std::vector<Affected>& affected) {
    for (const Affected& entry : affected) {
        // A target with several colliders has one entry for each. Dividing by their number makes
        // the total the average falloff: entries of 0.9, 0.6 and 0.3 become 0.3, 0.2 and 0.1,
        // together 0.6 of a hit. Without AffectEvenly they add up to 1.8.
        const auto shares = AffectEvenly ? std::ranges::count(affected, entry.Target, &Affected::Target) : 1;
        const float multiplier = entry.Multiplier / static_cast<float>(shares);
        const DamageInfo hit = DamagerInfo.MakeDamage(*entry.Target, multiplier, entry.Direction, entry.Position);
        OnDamage.Invoke(entry.Target, hit, multiplier);
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
