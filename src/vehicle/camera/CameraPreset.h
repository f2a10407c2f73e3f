#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// One way of looking at a vehicle. Angles are degrees, lengths metres, speeds m/s; a rate is the share of the
/// remaining way covered per second.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;
    bool CheckObstacles = false;
    float LookingBackLimitAngle = 170;  ///< in first person
    float LookingBackXOffset = 0.15f;   ///< how far the head then moves aside

    /// Markers of the camera's pose for the smallest and the largest vehicle. `Init` reads and destroys them.
    engine::Ref<engine::Transform> MinCameraLocalPosition;
    engine::Ref<engine::Transform> MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5;
    float MaxTargetVehicleSize = 40;
    float VelocityMultiplier = 0;  ///< how far ahead of the vehicle the pivot runs at 100 m/s

    bool EnableGForceOffset = false;  ///< the camera drops back under acceleration and closes in under braking
    float AccelerationGForceMultiplier = 20;
    float BrakeGForceMultiplier = 10;
    float GForceLerp = 0.01f;  ///< smoothing per physics step

    bool EnableRotation = false;  ///< turn with the vehicle; otherwise keep to the world's axes
    bool OnlyYRotation = false;
    float MinVerticalAngle = -15;  ///< of the pitch by hand
    float MaxVerticalAngle = 40;
    float SetRotationSpeed = 5;
    float AdditionalRotationMultiplier = 0.5f;  ///< share of a slide's angle by which the view swings

    float StandardFOV = 60;
    float BoostFOV = 75;
    float SpeedFOVOffset = 30;  ///< added at 100 m/s
    float MaxVerticalFOV = 0;   ///< the tallest the view grows, at speed or on a narrow screen; 0 for no limit
    float ChangeFovSpeed = 5;
    float SplitScreenFOVMultiplayer = 0.66f;

    bool EnableShake = true;
    engine::Vector2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1;
    float MinSpeedForStartShake = 15;
    float MaxSpeedForMaxShake = 60;

    engine::Vector3 GetMinLocalPosition;
    engine::Vector3 GetMaxLocalPosition;
    engine::Quaternion GetMinLocalRotation;
    engine::Quaternion GetMaxLocalRotation;

    void Init();
    /// The camera's pose under its pivots, for a vehicle of that size.
    engine::Vector3 GetLocalPosition(float targetSize) const;
    engine::Quaternion GetLocalRotation(float targetSize) const;

    static void Describe(engine::Type<CameraPreset>& type);
};

}  // namespace Rudvane
