/*
 * Keeps a part's health through hits, death and restoring. SetDamage, Kill and RestoreObject
 * change it through ChangeHealth, which updates the share and tells listeners the difference.
 * Death is announced after that, so on a fatal hit a health listener already sees the part as
 * dead.
 */
#include "vehicle/damage/DamageableObject.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(DamageableObject);

void DamageableObject::Describe(engine::Type<DamageableObject>& type) {
    // Damage that it takes, in the measure of the hits: any amount, but not less than none.
    type.Field("Health", &DamageableObject::Health, ValueRange{0, ranges::Default.High});
    type.Field("MaxDamage", &DamageableObject::MaxDamage, ranges::Thresholds);
    type.Operation("SetDamage", &DamageableObject::SetDamage);
    type.Operation("Kill", &DamageableObject::Kill);
    type.Operation("RestoreObject", &DamageableObject::RestoreObject);
}

void DamageableObject::Created() {
    InitDamageObject();
    CalculateLocalCenterPoint();
}

void DamageableObject::InitDamageObject() {
    if (std::exchange(_isInited, true)) return;
    _initHealth = Health;
    _healthPercent = 1;
}

Vector3 DamageableObject::CalculateLocalCenterPoint() {
    if (std::exchange(LocalCenterPointIsCalculated, true)) return _localCenterPoint;
    const Ref<MeshRenderer> renderer = Find<MeshRenderer>();
    const Ref<Mesh> mesh = renderer ? renderer->SharedMesh() : nullptr;
    // The flag is already set, so a missing mesh is not looked for again and the centre stays
    // zero.
    if (!mesh || mesh->Vertices().empty()) return _localCenterPoint;
    for (const Vector3& vertex : mesh->Vertices()) _localCenterPoint += vertex;
    return _localCenterPoint /= static_cast<float>(mesh->Vertices().size());
}

void DamageableObject::SetDamage(float damage) {
    if (IsDead()) return;
    // With MaxDamage 30, a hit of 50 takes 100 to 70 and reports -30; a negative hit counts as 0.
    ChangeHealth(Health - GetClampedDamage(damage));
    if (IsDead()) Death();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    ChangeHealth(0);
    Death();
}

void DamageableObject::Death() {
    OnDeathAction.Invoke();
    DoDeath();
}

void DamageableObject::RestoreObject() {
    // Before InitDamageObject the recorded health is 0, and restoring to it would kill the part.
    if (_isInited && Health != _initHealth) ChangeHealth(_initHealth);
}

void DamageableObject::ChangeHealth(float health) {
    const float change = health - std::exchange(Health, health);
    _healthPercent = InverseLerp(0, _initHealth, Health);
    OnChangeHealthAction.Invoke(change);
}

}  // namespace Rudvane
