#include "vehicle/ai/AIConfigs.h"

namespace Rudvane {

void BaseAIConfig::Describe(engine::Type<BaseAIConfig>& type) {
    type.Field("MaxSpeed", &BaseAIConfig::MaxSpeed);
    type.Field("MinSpeed", &BaseAIConfig::MinSpeed);
    type.Field("SetSteerAngleMultiplayer", &BaseAIConfig::SetSteerAngleMultiplayer);
    type.Field("OffsetToTargetPoint", &BaseAIConfig::OffsetToTargetPoint);
    type.Field("SpeedFactorToTargetPoint", &BaseAIConfig::SpeedFactorToTargetPoint);
    type.Field("OffsetTurnPrediction", &BaseAIConfig::OffsetTurnPrediction);
    type.Field("SpeedFactorToTurnPrediction", &BaseAIConfig::SpeedFactorToTurnPrediction);
    type.Field("LookAngleSppedFactor", &BaseAIConfig::LookAngleSppedFactor);
    type.Field("ReverseWaitTime", &BaseAIConfig::ReverseWaitTime);
    type.Field("ReverseTime", &BaseAIConfig::ReverseTime);
    type.Field("BetweenReverseTimeForReset", &BaseAIConfig::BetweenReverseTimeForReset);
}

void RaceAIConfig::Describe(engine::Type<RaceAIConfig>& type) {
    type.Field("Aggressiveness", &RaceAIConfig::Aggressiveness);
    type.Field("ObstacleHitDistance", &RaceAIConfig::ObstacleHitDistance);
    type.Field("HitPointHeight", &RaceAIConfig::HitPointHeight);
    type.Field("ChangeHorizontalOffsetSpeed", &RaceAIConfig::ChangeHorizontalOffsetSpeed);
    type.Field("OffsetForMainHitPoints", &RaceAIConfig::OffsetForMainHitPoints);
    type.Field("OffsetForMainHitDirections", &RaceAIConfig::OffsetForMainHitDirections);
    type.Field("OffsetForAdditionalHitPoints", &RaceAIConfig::OffsetForAdditionalHitPoints);
    type.Field("MainHitDellayTime", &RaceAIConfig::MainHitDellayTime);
    type.Field("AdditionalHitDellayTime", &RaceAIConfig::AdditionalHitDellayTime);
}

void PursuitAIConfig::Describe(engine::Type<PursuitAIConfig>& type) {
    type.Field("ObstacleHitMask", &PursuitAIConfig::ObstacleHitMask);
    type.Field("HitPointHeight", &PursuitAIConfig::HitPointHeight);
    type.Field("VisibilityArea", &PursuitAIConfig::VisibilityArea);
    type.Field("VisibilityAreaIgnoreObstacle", &PursuitAIConfig::VisibilityAreaIgnoreObstacle);
    type.Field("HitDellayTime", &PursuitAIConfig::HitDellayTime);
}

void DriftAIConfig::Describe(engine::Type<DriftAIConfig>& type) {
    type.Field("ObstacleHitDistance", &DriftAIConfig::ObstacleHitDistance);
    type.Field("HitPointHeight", &DriftAIConfig::HitPointHeight);
    type.Field("HitDellayTime", &DriftAIConfig::HitDellayTime);
}

void BaseAIConfigAsset::Describe(engine::Type<BaseAIConfigAsset>& type) {
    type.Field("AIConfig", &BaseAIConfigAsset::AIConfig);
}
ENGINE_REGISTER(BaseAIConfigAsset);

void RaceAIConfigAsset::Describe(engine::Type<RaceAIConfigAsset>& type) {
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
