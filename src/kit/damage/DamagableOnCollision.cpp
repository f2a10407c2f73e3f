/*
 * Turns a collision into a hit on this target. A routine started in OnAwake keeps recording the
 * body's velocity, and OnOnCollisionEnter combines it with the relative velocity and the other
 * collider's spin into one force vector. The hit goes through OnDamage, so the multipliers and
 * minimums of DamagableInfo apply on top of the factors used here.
 */
#include "kit/damage/DamagableOnCollision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "utils/helpers/VectorHelpers.h"
#include "utils/motion/RigidbodyHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

namespace {

Vector3 CachedSpinOf(Collider& collider) {
    // Both the tag and the component are needed; without either, the spin counts as zero.
    if (!helpful::TagExtensions::HasTag(&collider, "RigidbodyCachedVelocities")) return {};
    const Ref<RigidbodyCachedVelocities> cache = collider.Find<RigidbodyCachedVelocities>();
    return cache ? cache->CachedAngularVelocity() : Vector3();
}

}  // namespace

void DamagableOnCollision::Describe(Type<DamagableOnCollision>& type) {
    type.Extends<Damagable>();
    type.Field("_colliderChecker", &DamagableOnCollision::_colliderChecker);
    type.Field("_forceMode", &DamagableOnCollision::_forceMode);
    type.Field("_collisionVelocityMultiplier", &DamagableOnCollision::_collisionVelocityMultiplier, ranges::Factors);
    type.Field("_collisionVelocityMultiplierTags", &DamagableOnCollision::_collisionVelocityMultiplierTags,
               ranges::Factors);
    type.Field("_multiplyByMass", &DamagableOnCollision::_multiplyByMass);
    type.Field("OnCollision", &DamagableOnCollision::OnCollision);
}
ENGINE_REGISTER(DamagableOnCollision);

void DamagableOnCollision::OnAwake() {
    // Damagable::Created has already looked for a body at this point. Without one the routine does
    // not start and _cachedVelocity keeps its default.
    if (_damagableInfo.Rigidbody) engine::StartRoutine(this, CacheVelocityRoutine());
}

Routine DamagableOnCollision::CacheVelocityRoutine() {
    while (true) {
        co_await NextPhysicsStep();
        // The reference is tested on each step, so the cache does not hold on to the last speed
        // once the body is gone.
        _cachedVelocity = _damagableInfo.Rigidbody ? _damagableInfo.Rigidbody->Velocity() : Vector3();
    }
}

void DamagableOnCollision::OnOnCollisionEnter(const Collision& collision) {
    if (!_colliderChecker.IsColliderPassed(*collision.Other, &GetTransform())) return;

    float factor = _collisionVelocityMultiplier;
    TagPairHelper::GetValueFromArray(_collisionVelocityMultiplierTags, collision.Other, factor);
    // The vector is the push, and its length is the damage. An impact of 6 m/s with a factor of
    // 0.5 and a mass of 3 gives 9; without _multiplyByMass it gives 3.
    const Vector3 force = ImpactVelocity(collision) * factor * (_multiplyByMass ? ImpactMass(collision) : 1);

    // The other body's object is named only if the checker looks at bodies and there is one,
    // otherwise the collider's object. The choice matters because the damager's tags select the
    // target's overrides.
    const bool blamesBody = _colliderChecker.CheckTargetColliderRigidbody() && collision.OtherBody;
    DamageInfo hit{.DamageValue = force.Length(),
                   .DamageForce = force,
                   .DamageForceMode = _forceMode,
                   .DamagePosition = collision.Points[0].Point,
                   .Damager = blamesBody ? &collision.OtherBody->GetSceneObject() : &collision.Other->GetSceneObject()};
    OnDamage(hit);
    OnCollision.Invoke(collision);
}

Vector3 DamagableOnCollision::ImpactVelocity(const Collision& collision) const {
    // Only the first contact point counts, and the lever starts at the centre of the other
    // collider's bounds, not at its transform.
    const Vector3 lever = collision.Points[0].Point - collision.Other->WorldBounds().Center;
    return HelpersAndExtensions::GetPreCollisionPointVelocity(collision.RelativeVelocity + _cachedVelocity,
                                                              CachedSpinOf(*collision.Other), lever);
}

float DamagableOnCollision::ImpactMass(const Collision& collision) const {
    // A kinematic body does not count as free: a platform of mass 500 that hits a target of mass 2
    // gives 2.
    const bool isFree = collision.OtherBody && !collision.OtherBody->IsKinematic();
    return (isFree ? collision.OtherBody : _damagableInfo.Rigidbody)->Mass();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
