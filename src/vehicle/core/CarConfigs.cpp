#include "vehicle/core/CarConfigs.h"

namespace Rudvane {

void EngineConfig::Describe(engine::Type<EngineConfig>& type) {
    type.Field("MaxMotorTorque", &EngineConfig::MaxMotorTorque, engine::ranges::Forces);
    type.Field("MotorTorqueFromRpmCurve", &EngineConfig::MotorTorqueFromRpmCurve);
    type.Field("MaxRPM", &EngineConfig::MaxRPM);
    type.Field("MinRPM", &EngineConfig::MinRPM);
    type.Field("RPMEngineToRPMWheelsFast", &EngineConfig::RPMEngineToRPMWheelsFast);
    type.Field("RPMEngineToRPMWheelsSlow", &EngineConfig::RPMEngineToRPMWheelsSlow);
    type.Field("SpeedLimit", &EngineConfig::SpeedLimit);
    type.Field("CutOffRPM", &EngineConfig::CutOffRPM);
    type.Field("TargetCutOffRPM", &EngineConfig::TargetCutOffRPM);
    type.Field("CutOffTime", &EngineConfig::CutOffTime, engine::ranges::Durations);
    type.Field("EnableTurbo", &EngineConfig::EnableTurbo);
    type.Field("TurboIncreaseSpeed", &EngineConfig::TurboIncreaseSpeed);
    type.Field("TurboDecreaseSpeed", &EngineConfig::TurboDecreaseSpeed);
    type.Field("TurboAdditionalTorque", &EngineConfig::TurboAdditionalTorque);
    type.Field("EnableBoost", &EngineConfig::EnableBoost);
    type.Field("BoostAmount", &EngineConfig::BoostAmount);
    type.Field("BoostAdditionalPower", &EngineConfig::BoostAdditionalPower);
    type.Field("ProbabilityBackfire", &EngineConfig::ProbabilityBackfire);
    type.Field("RPMToNextGear", &EngineConfig::RPMToNextGear);
    type.Field("RPMToPrevGearDiff", &EngineConfig::RPMToPrevGearDiff);
}

void GearboxConfig::Describe(engine::Type<GearboxConfig>& type) {
    type.Field("ChangeUpGearTime", &GearboxConfig::ChangeUpGearTime, engine::ranges::Durations);
    type.Field("ChangeDownGearTime", &GearboxConfig::ChangeDownGearTime, engine::ranges::Durations);
    type.Field("AutomaticGearBox", &GearboxConfig::AutomaticGearBox);
    type.Field("GearsRatio", &GearboxConfig::GearsRatio);
    type.Field("MainRatio", &GearboxConfig::MainRatio);
    type.Field("HasRGear", &GearboxConfig::HasRGear);
    type.Field("ReversGearRatio", &GearboxConfig::ReversGearRatio);
}

void SteerConfig::Describe(engine::Type<SteerConfig>& type) {
    type.Field("MaxSteerAngle", &SteerConfig::MaxSteerAngle);
    type.Field("EnableSteerLimit", &SteerConfig::EnableSteerLimit);
    type.Field("SteerLimitCurve", &SteerConfig::SteerLimitCurve);
    type.Field("SteerChangeSpeedToVelocity", &SteerConfig::SteerChangeSpeedToVelocity);
    type.Field("SteerChangeSpeedFromVelocity", &SteerConfig::SteerChangeSpeedFromVelocity);
    type.Field("MaxVelocityAngleForHelp", &SteerConfig::MaxVelocityAngleForHelp);
    type.Field("MinSpeedForHelp", &SteerConfig::MinSpeedForHelp);
    type.Field("HelpDriftIntensity", &SteerConfig::HelpDriftIntensity);
    type.Field("HandBrakeAngularHelpCurve", &SteerConfig::HandBrakeAngularHelpCurve);
    type.Field("DriftResistanceCurve", &SteerConfig::DriftResistanceCurve);
    type.Field("MaxSpeedForMaxAngularHelp", &SteerConfig::MaxSpeedForMaxAngularHelp);
    type.Field("DriftLimitAngle", &SteerConfig::DriftLimitAngle);
    type.Field("ABS", &SteerConfig::ABS);
    type.Field("TCS", &SteerConfig::TCS);
}

}  // namespace Rudvane
