/*
 * Registers the settings of a camera preset with their permitted ranges, and works out where the
 * camera sits for a vehicle of a given size. Init must run first: it turns the two marker
 * transforms into plain stored poses, and the two getters then blend between those by size. A
 * preset built in code may fill the stored poses itself and do without Init, as FollowCamera does
 * for its fallback view.
 */
#include "vehicle/camera/CameraPreset.h"

#include "engine/render/Camera.h"

namespace Rudvane {

using namespace engine;

// The four poses that Init fills are not registered, since they are derived from the markers.
void CameraPreset::Describe(engine::Type<CameraPreset>& type) {
    type.Field("PresetName", &CameraPreset::PresetName);
    type.Field("IsFirstPerson", &CameraPreset::IsFirstPerson);
    type.Field("CheckObstacles", &CameraPreset::CheckObstacles);
    type.Field("LookingBackLimitAngle", &CameraPreset::LookingBackLimitAngle, ValueRange{0, 180});
    type.Field("LookingBackXOffset", &CameraPreset::LookingBackXOffset, ranges::Offsets);
    type.Field("MinCameraLocalPosition", &CameraPreset::MinCameraLocalPosition);
    type.Field("MaxCameraLocalPosition", &CameraPreset::MaxCameraLocalPosition);
    type.Field("MinTargetVehicleSize", &CameraPreset::MinTargetVehicleSize, ranges::Sizes);
    type.Field("MaxTargetVehicleSize", &CameraPreset::MaxTargetVehicleSize, ranges::Sizes);
    type.Field("VelocityMultiplier", &CameraPreset::VelocityMultiplier, ranges::Factors);
    type.Field("EnableGForceOffset", &CameraPreset::EnableGForceOffset);
    type.Field("AccelerationGForceMultiplier", &CameraPreset::AccelerationGForceMultiplier, ranges::Factors);
    type.Field("BrakeGForceMultiplier", &CameraPreset::BrakeGForceMultiplier, ranges::Factors);
    type.Field("GForceLerp", &CameraPreset::GForceLerp, ranges::Shares);
    type.Field("EnableRotation", &CameraPreset::EnableRotation);
    type.Field("OnlyYRotation", &CameraPreset::OnlyYRotation);
    type.Field("MinVerticalAngle", &CameraPreset::MinVerticalAngle, ValueRange{-90, 90});
    type.Field("MaxVerticalAngle", &CameraPreset::MaxVerticalAngle, ValueRange{-90, 90});
    type.Field("SetRotationSpeed", &CameraPreset::SetRotationSpeed, ranges::Factors);
    type.Field("AdditionalRotationMultiplier", &CameraPreset::AdditionalRotationMultiplier, ranges::Factors);
    type.Field("StandardFOV", &CameraPreset::StandardFOV, Camera::FieldsOfView);
    type.Field("BoostFOV", &CameraPreset::BoostFOV, Camera::FieldsOfView);
    // The range reaches below zero too, so a preset may narrow the view with speed as well as
    // widen it.
    type.Field("SpeedFOVOffset", &CameraPreset::SpeedFOVOffset,
               ValueRange{-Camera::FieldsOfView.High, Camera::FieldsOfView.High});
    type.Field("MaxVerticalFOV", &CameraPreset::MaxVerticalFOV,
               {Camera::FieldsOfView.Low, Camera::FieldsOfView.High, false, true});
    type.Field("ChangeFovSpeed", &CameraPreset::ChangeFovSpeed, ranges::Factors);
    type.Field("SplitScreenFOVMultiplayer", &CameraPreset::SplitScreenFOVMultiplayer, ranges::Factors);
    type.Field("EnableShake", &CameraPreset::EnableShake);
    type.Field("ShakeCameraRadius", &CameraPreset::ShakeCameraRadius, ranges::Sizes);
    type.Field("ShakeSpeed", &CameraPreset::ShakeSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("MinSpeedForStartShake", &CameraPreset::MinSpeedForStartShake, ValueRange{0, ranges::Speeds.High});
    type.Field("MaxSpeedForMaxShake", &CameraPreset::MaxSpeedForMaxShake, ValueRange{0, ranges::Speeds.High});
}

// Each pose is copied out before its marker's object is destroyed. Without a smallest-vehicle
// marker, the stored smallest pose stays as it was.
void CameraPreset::Init() {
    if (MinCameraLocalPosition) {
        GetMinLocalPosition = MinCameraLocalPosition->LocalPosition();
        GetMinLocalRotation = MinCameraLocalPosition->LocalRotation();
        MinCameraLocalPosition->GetSceneObject().Destroy();
    }
    // The largest pose starts as a copy of the smallest, so a preset with one marker gives the
    // same pose at every size. This has to come after the smallest is read and before the other
    // marker overwrites it.
    GetMaxLocalPosition = GetMinLocalPosition;
    GetMaxLocalRotation = GetMinLocalRotation;
    if (MaxCameraLocalPosition) {
        GetMaxLocalPosition = MaxCameraLocalPosition->LocalPosition();
        GetMaxLocalRotation = MaxCameraLocalPosition->LocalRotation();
        MaxCameraLocalPosition->GetSceneObject().Destroy();
    }
}

// With the default sizes 5 and 40, a target of 12 m gives a share of (12 - 5) / 35 = 0.2; if the
// markers stand at z -5 and -15, the camera sits at z -7. In first person the offset is zero,
// because the pivot itself is put at the driver's eye.
Vector3 CameraPreset::GetLocalPosition(float targetSize) const {
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
    return IsFirstPerson ? Vector3::Zero : Lerp(GetMinLocalPosition, GetMaxLocalPosition, share);
}

// Uses the same share as the position, so that both belong to the same point between the two
// markers.
Quaternion CameraPreset::GetLocalRotation(float targetSize) const {
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
    return IsFirstPerson ? Quaternion::Identity : Lerp(GetMinLocalRotation, GetMaxLocalRotation, share);
}

}  // namespace Rudvane
