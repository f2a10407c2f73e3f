/*
 * Hurts targets that enter a trigger and, if so configured, those that stay inside. OnTargetEnter
 * hits at once and then adds the target to _damagables, which the visit started in Created goes
 * through repeatedly. Leaving the trigger or disabling the component takes targets off that list.
 * Both kinds of hit go through Damage, which chooses direction and position and leaves the
 * delivery to DamagerInfo.
 */
#include "kit/damage/Damager.h"

#include "engine/physics/Collider.h"
#include "utils/sensing/TriggerEnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables {

using namespace engine;

void Damager::Describe(Type<Damager>& type) {
    type.Field("_damagerInfo", &Damager::_damagerInfo);
    type.Field("_triggerEnterExitEvents", &Damager::_triggerEnterExitEvents).Needed();
    type.Field("_damageWhileInsideTrigger", &Damager::_damageWhileInsideTrigger);
    type.Field("_timeBetweenDamages", &Damager::_timeBetweenDamages);
    type.Field("_damageOriginType", &Damager::_damageOriginType);
    type.Field("_damageForceDirectionVector", &Damager::_damageForceDirectionVector, ranges::Directions);
    type.Field("_damageForceDirectionTransform", &Damager::_damageForceDirectionTransform);
    type.Operation("GetSceneObjectAsDamager", &Damager::GetSceneObjectAsDamager);
}
ENGINE_REGISTER(Damager);

void Damager::Created() {
    // Read only once, so setting the flag later does not start the repeated hits.
    if (_damageWhileInsideTrigger) CheckDamagablesToDamage();
}

void Damager::Enabled() {
    _triggerEnterExitEvents->OnTargetEnterEvent.Add({this, &Damager::OnTargetEnter});
    _triggerEnterExitEvents->OnTargetExitEvent.Add({this, &Damager::OnTargetExit});
}

void Damager::Disabled() {
    _damagables.Clear();  // it would not hear them leave
    if (!_triggerEnterExitEvents) return;
    _triggerEnterExitEvents->OnTargetEnterEvent.RemoveAll(this);
    _triggerEnterExitEvents->OnTargetExitEvent.RemoveAll(this);
}

void Damager::Damage(IDamagable& target, Ref<Collider> collider) {
    const bool hasReference = _damageOriginType != DamageForceDirectionTypes::ForceTowardVector;
    // ForceTowardVector is the one type that needs no reference transform and measures from the
    // trigger instead. For the other two, _damageForceDirectionTransform must be set.
    const Transform& source = hasReference ? *_damageForceDirectionTransform : _triggerEnterExitEvents->GetTransform();
    const Vector3 targetPosition = target.SceneObject().GetTransform().Position();
    _damagerInfo.MakeDamage(target, 1, PushDirection(targetPosition),
                            collider ? collider->ClosestPoint(source.Position()) : targetPosition);
}

void Damager::CheckDamagablesToDamage() {
    _damagables.VisitRepeatedly(_timeBetweenDamages, {this, [this](IDamagable& target) { Damage(target, nullptr); }});
}

void Damager::OnTargetEnter(Ref<Collider> collider) {
    const Ref<IDamagable> target = FindDamagable(collider);
    if (!target) return;
    Damage(*target, collider);
    if (IsActiveAndEnabled()) _damagables.Add(target, collider);  // the hit may have switched the zone off
}

// ForceFromTransform points away from the reference: from (0, 0, 0), a target at (3, 0, 4) is
// pushed along (0.6, 0, 0.8). The other two types ignore where the target is. The vector keeps its
// length, so one of length 2 doubles the push force.
Vector3 Damager::PushDirection(Vector3 targetPosition) const {
    switch (_damageOriginType) {
        case DamageForceDirectionTypes::ForceFromTransform:
            return (targetPosition - _damageForceDirectionTransform->Position()).Normalized();
        case DamageForceDirectionTypes::ForceTowardTransform: return _damageForceDirectionTransform->Forward();
        default: return _damageForceDirectionVector.Value();
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::Damagables
