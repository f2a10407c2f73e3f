#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace Rudvane {

/// A car's engine. The rates are shares of the remaining gap per second.
struct EngineConfig {
    float MaxMotorTorque = 150;             ///< N m of the whole car, shared by the drive wheels
    engine::Curve MotorTorqueFromRpmCurve;  ///< factor by thousands of RPM
    float MaxRPM = 7000;
    float MinRPM = 700;
    float RPMEngineToRPMWheelsFast = 15;  ///< rate at which the RPM rise under throttle
    float RPMEngineToRPMWheelsSlow = 4;   ///< rate at which they follow otherwise
    float SpeedLimit = 0;                 ///< m/s; the torque fades from half of it on; 0 for none

    float CutOffRPM = 6800;        ///< the rev limiter cuts in here...
    float TargetCutOffRPM = 6400;  ///< ...and pulls the engine down to this
    float CutOffTime = 0.1f;       ///< s

    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3;
    float TurboDecreaseSpeed = 10;
    float TurboAdditionalTorque = 0.2f;  ///< share of torque added at full turbo

    bool EnableBoost = false;
    float BoostAmount = 2;           ///< s
    float BoostAdditionalPower = 1;  ///< share of torque added while boosting

    float ProbabilityBackfire = 0.2f;  ///< at a cut or an up-shift
    float RPMToNextGear = 6500;
    float RPMToPrevGearDiff = 500;  ///< a down-shift must end this far below `RPMToNextGear`

    static void Describe(engine::Type<EngineConfig>& type);
};

/// A car's gears.
struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;    ///< s without drive
    float ChangeDownGearTime = 0.2f;  ///< s without drive
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio;  ///< first gear first
    float MainRatio = 1;            ///< the final drive, by which every gear is multiplied
    bool HasRGear = true;
    float ReversGearRatio = 0;  ///< positive

    static void Describe(engine::Type<GearboxConfig>& type);
};

/// A car's steering and driving aids. Angles are in degrees, speeds in m/s, yaw rates in rad/s.
struct SteerConfig {
    float MaxSteerAngle = 25;
    bool EnableSteerLimit = true;
    engine::Curve SteerLimitCurve;  ///< share of the angle and of its rate, by speed
    /// Degrees per second by the angle between wheels and travel, while turning towards the direction of travel.
    engine::Curve SteerChangeSpeedToVelocity;
    engine::Curve SteerChangeSpeedFromVelocity;  ///< the same while turning away from it

    float MaxVelocityAngleForHelp = 120;
    float MinSpeedForHelp = 1.5f;
    float HelpDriftIntensity = 0.8f;          ///< counter-steer per degree of slide
    engine::Curve HandBrakeAngularHelpCurve;  ///< yaw acceleration: on the handbrake by -|yaw rate|, in a burnout by +
    engine::Curve DriftResistanceCurve;       ///< yaw acceleration while steering into a slide, by yaw rate
    float MaxSpeedForMaxAngularHelp = 20;
    float DriftLimitAngle = 0;  ///< the slide at which the spin is fully damped; 0 for none

    float ABS = 0;  ///< strength of anti-lock; 0 for none
    float TCS = 0;  ///< strength of traction control; 0 for none

    static void Describe(engine::Type<SteerConfig>& type);
};

}  // namespace Rudvane
