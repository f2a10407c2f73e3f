/*
 * Turns its object to face a target anew in each late frame step, using the positions of that
 * moment.
 */
#include "vehicle/core/LookAtTransform.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(LookAtTransform);

void LookAtTransform::Describe(engine::Type<LookAtTransform>& type) {
    type.Field("TargetTransform", &LookAtTransform::TargetTransform).Needed();
    type.Field("LocalPositionOffset", &LookAtTransform::LocalPositionOffset, ranges::Offsets);
    type.Field("RotationOffset", &LookAtTransform::RotationOffset, ranges::Angles);
}

void LookAtTransform::LateFrameStep() {
    Transform& transform = GetTransform();
    Vector3 direction = TargetTransform->Position() - transform.Position();
    // The result is set as a local rotation, so the direction must be in the parent's space too.
    // Without a parent, world and local space are the same.
    if (transform.Parent()) direction = transform.Parent()->InverseTransformDirection(direction);
    transform.SetLocalRotation(Quaternion::LookRotation(direction + LocalPositionOffset) *
                               Quaternion::FromEuler(RotationOffset));
}

}  // namespace Rudvane
