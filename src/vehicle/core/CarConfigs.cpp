#include "vehicle/core/CarConfigs.h"

namespace Rudvane {

namespace {
/// Engine speeds, in revolutions a minute.
constexpr engine::ValueRange Rpm{0, 100'000};
/// Speeds, and rates of the steering's turn in degrees a second, which the aids read without a sign.
constexpr engine::ValueRange ForwardSpeeds{0, engine::ranges::Speeds.High};
/// A gear's ratio, and the final drive's. Every gear drives: a ratio of 0 would leave the car in neutral, and the
/// shifts divide by it. The controller also holds the first gear with the final drive to what pulls away.
constexpr engine::ValueRange GearRatios{0.3, 10};
constexpr engine::ValueRange FinalRatios{1, 10};
}  // namespace

void EngineConfig::Describe(engine::Type<EngineConfig>& type) {
    type.Field("MaxMotorTorque", &EngineConfig::MaxMotorTorque, engine::ranges::Forces);
    type.Field("MotorTorqueFromRpmCurve", &EngineConfig::MotorTorqueFromRpmCurve, engine::ranges::Factors);
    type.Field("MaxRPM", &EngineConfig::MaxRPM, Rpm);
    type.Field("MinRPM", &EngineConfig::MinRPM, Rpm);
    type.Field("RPMEngineToRPMWheelsFast", &EngineConfig::RPMEngineToRPMWheelsFast, engine::ranges::Factors);
    type.Field("RPMEngineToRPMWheelsSlow", &EngineConfig::RPMEngineToRPMWheelsSlow, engine::ranges::Factors);
    type.Field("SpeedLimit", &EngineConfig::SpeedLimit, ForwardSpeeds);
    // The turbo spools by the share of it reached.
    type.Field("CutOffRPM", &EngineConfig::CutOffRPM, engine::ValueRange{1, Rpm.High});
    type.Field("TargetCutOffRPM", &EngineConfig::TargetCutOffRPM, Rpm);
    type.Field("CutOffTime", &EngineConfig::CutOffTime, engine::ranges::Durations);
    type.Field("EnableTurbo", &EngineConfig::EnableTurbo);
    type.Field("TurboIncreaseSpeed", &EngineConfig::TurboIncreaseSpeed, engine::ranges::Factors);
    type.Field("TurboDecreaseSpeed", &EngineConfig::TurboDecreaseSpeed, engine::ranges::Factors);
    type.Field("TurboAdditionalTorque", &EngineConfig::TurboAdditionalTorque, engine::ranges::Factors);
    type.Field("EnableBoost", &EngineConfig::EnableBoost);
    type.Field("BoostAmount", &EngineConfig::BoostAmount, engine::ranges::Durations);
    type.Field("BoostAdditionalPower", &EngineConfig::BoostAdditionalPower, engine::ranges::Factors);
    type.Field("ProbabilityBackfire", &EngineConfig::ProbabilityBackfire, engine::ranges::Shares);
    type.Field("RPMToNextGear", &EngineConfig::RPMToNextGear, Rpm);
    type.Field("RPMToPrevGearDiff", &EngineConfig::RPMToPrevGearDiff, Rpm);
}

void GearboxConfig::Describe(engine::Type<GearboxConfig>& type) {
    type.Field("ChangeUpGearTime", &GearboxConfig::ChangeUpGearTime, engine::ranges::Durations);
    type.Field("ChangeDownGearTime", &GearboxConfig::ChangeDownGearTime, engine::ranges::Durations);
    type.Field("AutomaticGearBox", &GearboxConfig::AutomaticGearBox);
    type.Field("GearsRatio", &GearboxConfig::GearsRatio, GearRatios);
    type.Field("MainRatio", &GearboxConfig::MainRatio, FinalRatios);
    type.Field("HasRGear", &GearboxConfig::HasRGear);
    type.Field("ReversGearRatio", &GearboxConfig::ReversGearRatio, GearRatios);
}

void SteerConfig::Describe(engine::Type<SteerConfig>& type) {
    // A computer driver steers by the share of it that a bend asks for.
    type.Field("MaxSteerAngle", &SteerConfig::MaxSteerAngle, engine::ValueRange{1, 90});
    type.Field("EnableSteerLimit", &SteerConfig::EnableSteerLimit);
    type.Field("SteerLimitCurve", &SteerConfig::SteerLimitCurve, ForwardSpeeds);
    type.Field("SteerChangeSpeedToVelocity", &SteerConfig::SteerChangeSpeedToVelocity, ForwardSpeeds);
    type.Field("SteerChangeSpeedFromVelocity", &SteerConfig::SteerChangeSpeedFromVelocity, ForwardSpeeds);
    type.Field("MaxVelocityAngleForHelp", &SteerConfig::MaxVelocityAngleForHelp, engine::ValueRange{0, 180});
    type.Field("MinSpeedForHelp", &SteerConfig::MinSpeedForHelp, ForwardSpeeds);
    type.Field("HelpDriftIntensity", &SteerConfig::HelpDriftIntensity, engine::ranges::Factors);
    type.Field("HandBrakeAngularHelpCurve", &SteerConfig::HandBrakeAngularHelpCurve, engine::ranges::Speeds);
    type.Field("DriftResistanceCurve", &SteerConfig::DriftResistanceCurve, engine::ranges::Speeds);
    // The help grows by the share of it driven.
    type.Field("MaxSpeedForMaxAngularHelp", &SteerConfig::MaxSpeedForMaxAngularHelp,
               engine::ValueRange{0.1, ForwardSpeeds.High});
    type.Field("DriftLimitAngle", &SteerConfig::DriftLimitAngle, engine::ValueRange{0, 180});
    // Stronger aids than these free the wheels of any slip, and a brake or throttle would never hold.
    type.Field("ABS", &SteerConfig::ABS, engine::ValueRange{0, 2});
    type.Field("TCS", &SteerConfig::TCS, engine::ValueRange{0, 3});
}

}  // namespace Rudvane
