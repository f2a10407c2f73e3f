#include "vehicle/camera/CameraPreset.h"

#include "engine/render/Camera.h"

namespace Rudvane {

using namespace engine;

void CameraPreset::Describe(engine::Type<CameraPreset>& type) {
    type.Field("PresetName", &CameraPreset::PresetName);
    type.Field("IsFirstPerson", &CameraPreset::IsFirstPerson);
    type.Field("CheckObstacles", &CameraPreset::CheckObstacles);
    type.Field("LookingBackLimitAngle", &CameraPreset::LookingBackLimitAngle);
    type.Field("LookingBackXOffset", &CameraPreset::LookingBackXOffset);
    type.Field("MinCameraLocalPosition", &CameraPreset::MinCameraLocalPosition);
    type.Field("MaxCameraLocalPosition", &CameraPreset::MaxCameraLocalPosition);
    type.Field("MinTargetVehicleSize", &CameraPreset::MinTargetVehicleSize);
    type.Field("MaxTargetVehicleSize", &CameraPreset::MaxTargetVehicleSize);
    type.Field("VelocityMultiplier", &CameraPreset::VelocityMultiplier);
    type.Field("EnableGForceOffset", &CameraPreset::EnableGForceOffset);
    type.Field("AccelerationGForceMultiplier", &CameraPreset::AccelerationGForceMultiplier);
    type.Field("BrakeGForceMultiplier", &CameraPreset::BrakeGForceMultiplier);
    type.Field("GForceLerp", &CameraPreset::GForceLerp);
    type.Field("EnableRotation", &CameraPreset::EnableRotation);
    type.Field("OnlyYRotation", &CameraPreset::OnlyYRotation);
    type.Field("MinVerticalAngle", &CameraPreset::MinVerticalAngle);
    type.Field("MaxVerticalAngle", &CameraPreset::MaxVerticalAngle);
    type.Field("SetRotationSpeed", &CameraPreset::SetRotationSpeed);
    type.Field("AdditionalRotationMultiplier", &CameraPreset::AdditionalRotationMultiplier);
    type.Field("StandardFOV", &CameraPreset::StandardFOV, Camera::FieldsOfView);
    type.Field("BoostFOV", &CameraPreset::BoostFOV, Camera::FieldsOfView);
    type.Field("SpeedFOVOffset", &CameraPreset::SpeedFOVOffset);
    type.Field("MaxVerticalFOV", &CameraPreset::MaxVerticalFOV,
               {Camera::FieldsOfView.Low, Camera::FieldsOfView.High, false, true});
    type.Field("ChangeFovSpeed", &CameraPreset::ChangeFovSpeed);
    type.Field("SplitScreenFOVMultiplayer", &CameraPreset::SplitScreenFOVMultiplayer);
    type.Field("EnableShake", &CameraPreset::EnableShake);
    type.Field("ShakeCameraRadius", &CameraPreset::ShakeCameraRadius);
    type.Field("ShakeSpeed", &CameraPreset::ShakeSpeed);
    type.Field("MinSpeedForStartShake", &CameraPreset::MinSpeedForStartShake);
    type.Field("MaxSpeedForMaxShake", &CameraPreset::MaxSpeedForMaxShake);
}

void CameraPreset::Init() {
    if (MinCameraLocalPosition) {
        GetMinLocalPosition = MinCameraLocalPosition->LocalPosition();
        GetMinLocalRotation = MinCameraLocalPosition->LocalRotation();
        MinCameraLocalPosition->GetSceneObject().Destroy();
    }
    GetMaxLocalPosition = GetMinLocalPosition;
    GetMaxLocalRotation = GetMinLocalRotation;
    if (MaxCameraLocalPosition) {
        GetMaxLocalPosition = MaxCameraLocalPosition->LocalPosition();
        GetMaxLocalRotation = MaxCameraLocalPosition->LocalRotation();
        MaxCameraLocalPosition->GetSceneObject().Destroy();
    }
}

Vector3 CameraPreset::GetLocalPosition(float targetSize) const {
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
    return IsFirstPerson ? Vector3::Zero : Lerp(GetMinLocalPosition, GetMaxLocalPosition, share);
}

Quaternion CameraPreset::GetLocalRotation(float targetSize) const {
    const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
    return IsFirstPerson ? Quaternion::Identity : Lerp(GetMinLocalRotation, GetMaxLocalRotation, share);
}

}  // namespace Rudvane
