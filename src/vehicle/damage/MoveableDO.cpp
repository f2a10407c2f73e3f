/*
 * Shifts a part's local position by the push of each hit and returns it to the place saved at
 * creation, once the part has been initialised.
 */
#include "vehicle/damage/MoveableDO.h"

namespace Rudvane {

ENGINE_REGISTER(MoveableDO);

void MoveableDO::Created() {
    DamageableObject::Created();
    InitialPos = GetTransform().LocalPosition();
}

void MoveableDO::MoveObject(engine::Vector3 damageVelocity) {
    if (IsInited()) GetTransform().SetLocalPosition(GetTransform().LocalPosition() + damageVelocity);
}

void MoveableDO::RestoreObject() {
    if (!IsInited()) return;
    DamageableObject::RestoreObject();
    GetTransform().SetLocalPosition(InitialPos);
}

}  // namespace Rudvane
