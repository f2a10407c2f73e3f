#include "engine/render/VirtualCamera.h"

#include "engine/Core.h"
#include "engine/render/Roster.h"

namespace engine {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("Priority", &VirtualCamera::Priority);
    type.Field("FieldOfView", &VirtualCamera::FieldOfView);
    type.Field("Target", &VirtualCamera::Target);
    type.Field("TargetTag", &VirtualCamera::TargetTag);
    type.Field("AimOffset", &VirtualCamera::AimOffset);
    type.Field("Offset", &VirtualCamera::Offset);
    type.Field("Follows", &VirtualCamera::Follows);
    type.Field("StartsAtCamera", &VirtualCamera::StartsAtCamera);
}
ENGINE_REGISTER(VirtualCamera);

Ref<VirtualCamera> VirtualCamera::Foremost() {
    VirtualCamera* foremost = nullptr;
    for (const auto& [id, camera] : Roster<VirtualCamera>::Members()) {
        if (!foremost || camera->Priority >= foremost->Priority) foremost = camera;
    }
    return foremost;
}

void VirtualCamera::BeginShot(Vector3 cameraPosition) {
    if (!TargetTag.empty()) {
        if (const Ref<SceneObject> tagged = SceneObject::FindByTag(TargetTag)) Target = &tagged->GetTransform();
    }
    if (StartsAtCamera) GetTransform().SetPosition(cameraPosition);
    if (!Target) return;

    const Quaternion heading = Quaternion::LookRotation(Target->Forward().WithY(0));
    if (Offset) GetTransform().SetPosition(Target->Position() + heading * *Offset);
    _fromTarget = GetTransform().Position() - Target->Position();
}

Shot VirtualCamera::NextShot() {
    Transform& transform = GetTransform();
    if (Target) {
        if (Follows) transform.SetPosition(Target->Position() + _fromTarget);
        transform.LookAt(Target->Position() + AimOffset);
    }
    return {transform.Position(), transform.Rotation(), FieldOfView};
}

void VirtualCamera::Enabled() {
    Roster<VirtualCamera>::Join(*this);
}

void VirtualCamera::Disabled() {
    Roster<VirtualCamera>::Leave(*this);
}

}  // namespace engine
