/*
 * Describes the tuning of the computer drivers to the engine, field by field, with a range for
 * most numbers. The settings are plain structs, and the registered assets wrap them: the base
 * asset holds what all drivers share, and each derived asset extends it with one struct for its
 * own kind of driver. A field's name is a separate string, so renaming a member leaves the
 * described name as it was.
 */
#include "vehicle/ai/AIConfigs.h"

namespace Rudvane {

// Each range concerns its own field, so keeping MinSpeed below MaxSpeed is up to whoever sets
// them.
void BaseAIConfig::Describe(engine::Type<BaseAIConfig>& type) {
    type.Field("MaxSpeed", &BaseAIConfig::MaxSpeed, engine::ValueRange{0, engine::ranges::Speeds.High});
    type.Field("MinSpeed", &BaseAIConfig::MinSpeed, engine::ValueRange{0, engine::ranges::Speeds.High});
    type.Field("SetSteerAngleMultiplayer", &BaseAIConfig::SetSteerAngleMultiplayer, engine::ranges::Factors);
    type.Field("OffsetToTargetPoint", &BaseAIConfig::OffsetToTargetPoint, engine::ranges::Sizes);
    // The speed factors are seconds, hence a range of durations: multiplied by a speed they give
    // metres, so 0.5 at 20 m/s is 10 m.
    type.Field("SpeedFactorToTargetPoint", &BaseAIConfig::SpeedFactorToTargetPoint, engine::ranges::Durations);
    type.Field("OffsetTurnPrediction", &BaseAIConfig::OffsetTurnPrediction, engine::ranges::Sizes);
    type.Field("SpeedFactorToTurnPrediction", &BaseAIConfig::SpeedFactorToTurnPrediction, engine::ranges::Durations);
    // Divides the angle to the bend ahead.
    type.Field("LookAngleSppedFactor", &BaseAIConfig::LookAngleSppedFactor, engine::ValueRange{1, 180});
    type.Field("ReverseWaitTime", &BaseAIConfig::ReverseWaitTime, engine::ranges::Durations);
    type.Field("ReverseTime", &BaseAIConfig::ReverseTime, engine::ranges::Durations);
    type.Field("BetweenReverseTimeForReset", &BaseAIConfig::BetweenReverseTimeForReset, engine::ranges::Durations);
}

void RaceAIConfig::Describe(engine::Type<RaceAIConfig>& type) {
    // A share, because it blends between two behaviours and has no unit.
    type.Field("Aggressiveness", &RaceAIConfig::Aggressiveness, engine::ranges::Shares);
    type.Field("ObstacleHitDistance", &RaceAIConfig::ObstacleHitDistance, engine::ranges::Sizes);
    type.Field("HitPointHeight", &RaceAIConfig::HitPointHeight, engine::ranges::Offsets);
    type.Field("ChangeHorizontalOffsetSpeed", &RaceAIConfig::ChangeHorizontalOffsetSpeed,
               engine::ValueRange{0, engine::ranges::Speeds.High});
    type.Field("OffsetForMainHitPoints", &RaceAIConfig::OffsetForMainHitPoints, engine::ranges::Offsets);
    // A factor and not an offset like its neighbours, since it tilts a direction instead of moving
    // a point.
    type.Field("OffsetForMainHitDirections", &RaceAIConfig::OffsetForMainHitDirections, engine::ranges::Factors);
    type.Field("OffsetForAdditionalHitPoints", &RaceAIConfig::OffsetForAdditionalHitPoints, engine::ranges::Offsets);
    type.Field("MainHitDellayTime", &RaceAIConfig::MainHitDellayTime, engine::ranges::Durations);
    type.Field("AdditionalHitDellayTime", &RaceAIConfig::AdditionalHitDellayTime, engine::ranges::Durations);
}

void PursuitAIConfig::Describe(engine::Type<PursuitAIConfig>& type) {
    // A set of layer bits, for which a numeric range would mean nothing.
    type.Field("ObstacleHitMask", &PursuitAIConfig::ObstacleHitMask);
    type.Field("HitPointHeight", &PursuitAIConfig::HitPointHeight, engine::ranges::Offsets);
    type.Field("VisibilityArea", &PursuitAIConfig::VisibilityArea, engine::ranges::Sizes);
    type.Field("VisibilityAreaIgnoreObstacle", &PursuitAIConfig::VisibilityAreaIgnoreObstacle, engine::ranges::Sizes);
    type.Field("HitDellayTime", &PursuitAIConfig::HitDellayTime, engine::ranges::Durations);
}

// The distance and height have the same names and defaults as in RaceAIConfig but are separate
// fields; tuning one driver leaves the other alone.
void DriftAIConfig::Describe(engine::Type<DriftAIConfig>& type) {
    type.Field("ObstacleHitDistance", &DriftAIConfig::ObstacleHitDistance, engine::ranges::Sizes);
    type.Field("HitPointHeight", &DriftAIConfig::HitPointHeight, engine::ranges::Offsets);
    type.Field("HitDellayTime", &DriftAIConfig::HitDellayTime, engine::ranges::Durations);
}

void BaseAIConfigAsset::Describe(engine::Type<BaseAIConfigAsset>& type) {
    type.Field("AIConfig", &BaseAIConfigAsset::AIConfig);
}
ENGINE_REGISTER(BaseAIConfigAsset);

void RaceAIConfigAsset::Describe(engine::Type<RaceAIConfigAsset>& type) {
    // Brings in the shared AIConfig; this Describe hides the base's, so the shared part has to be
    // named here.
    type.Extends<BaseAIConfigAsset>();
    type.Field("RaceAIConfig", &RaceAIConfigAsset::RaceAIConfig);
}
ENGINE_REGISTER(RaceAIConfigAsset);

void PursuitAIConfigAsset::Describe(engine::Type<PursuitAIConfigAsset>& type) {
    type.Extends<BaseAIConfigAsset>();
    type.Field("PursuitAIConfig", &PursuitAIConfigAsset::PursuitAIConfig);
}
ENGINE_REGISTER(PursuitAIConfigAsset);

void DriftAIConfigAsset::Describe(engine::Type<DriftAIConfigAsset>& type) {
    type.Extends<BaseAIConfigAsset>();
    type.Field("DriftAIConfig", &DriftAIConfigAsset::DriftAIConfig);
}
ENGINE_REGISTER(DriftAIConfigAsset);

}  // namespace Rudvane
