#include "engine/render/VirtualCamera.h"

#include "engine/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"

namespace engine {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("Priority", &VirtualCamera::Priority);
    type.Field("FieldOfView", &VirtualCamera::FieldOfView, Camera::FieldsOfView);
    type.Field("Target", &VirtualCamera::Target);
    type.Field("TargetTag", &VirtualCamera::TargetTag);
    type.Field("AimOffset", &VirtualCamera::AimOffset);
    type.Field("Offset", &VirtualCamera::Offset);
    type.Field("Follows", &VirtualCamera::Follows);
    type.Field("StartsAtCamera", &VirtualCamera::StartsAtCamera);
    // 0 leaves the distance alone; below a hundredth the way back would run for kilometres.
    type.Field("TargetShare", &VirtualCamera::TargetShare, {0.01, 1, false, true});
    type.Field("Obstacles", &VirtualCamera::Obstacles);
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
    if (TargetShare > 0) GetTransform().SetPosition(Framed(GetTransform().Position()));
    _fromTarget = GetTransform().Position() - Target->Position();
}

Vector3 VirtualCamera::Framed(Vector3 position) const {
    const std::optional<Bounds> bounds = MeshRenderer::WorldBoundsBelow(Target->GetSceneObject());
    const Vector3 aim = Target->Position() + AimOffset;
    const Vector3 away = (position - aim).Normalized();
    if (!bounds || away == Vector3::Zero) return position;

    // The ball around the box stands for the box, whichever way it is seen.
    const float wanted = bounds->Extents.Length() / (TargetShare * std::tan(FieldOfView * Deg2Rad / 2));
    const float begun = Distance(aim, position);
    if (wanted <= begun) return aim + away * wanted;
    // Where it began was clear of the scenery, which the way back from there may not be.
    constexpr float Clearance = 0.45f;  // m between the lens and what it stops short of
    const auto hit = Physics::Sweep(QueryShape::Sphere(position, Clearance), away, wanted - begun,
                                    {Obstacles, QueryTriggers::Ignore});
    return position + away * (hit ? hit->Distance : wanted - begun);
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
