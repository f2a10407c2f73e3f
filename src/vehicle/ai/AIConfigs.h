#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// The tuning that every computer driver has.
struct BaseAIConfig {
    float MaxSpeed = 80;                       ///< m/s
    float MinSpeed = 6;                        ///< m/s
    float SetSteerAngleMultiplayer = 2;        ///< steering for a target that lies one full lock to the side
    float OffsetToTargetPoint = 5;             ///< m ahead of the point it steers at
    float SpeedFactorToTargetPoint = 0.5f;     ///< and so many seconds of driving further
    float OffsetTurnPrediction = 11;           ///< m ahead of the point by which it judges a bend
    float SpeedFactorToTurnPrediction = 0.6f;  ///< and so many seconds of driving further
    float LookAngleSppedFactor = 30;           ///< degrees of bend at which it slows to `MinSpeed`
    float ReverseWaitTime = 2;                 ///< s stuck before it reverses
    float ReverseTime = 2;                     ///< s
    float BetweenReverseTimeForReset = 6;      ///< s; stuck again this soon after reversing, it resets the car

    static void Describe(engine::Type<BaseAIConfig>& type);
};

/// How a race driver senses and passes other cars.
struct RaceAIConfig {
    float Aggressiveness = 0.5f;                ///< 0 matches the speed of the car ahead, 1 ignores it
    float ObstacleHitDistance = 15;             ///< m; the centre ray is half as long
    float HitPointHeight = 0.5f;                ///< m
    float ChangeHorizontalOffsetSpeed = 3;      ///< m/s
    float OffsetForMainHitPoints = 0.7f;        ///< m outside the car's sides, for the front rays
    float OffsetForMainHitDirections = 0.8f;    ///< how far those lean inwards
    float OffsetForAdditionalHitPoints = 1.2f;  ///< m outside the car's sides, for the rays from the rear
    float MainHitDellayTime = 0.4f;             ///< s between casts
    float AdditionalHitDellayTime = 0.6f;       ///< s between casts

    static void Describe(engine::Type<RaceAIConfig>& type);
};

/// How a pursuit driver notices its target.
struct PursuitAIConfig {
    engine::LayerMask ObstacleHitMask{179457};  ///< what the line of sight can hit, the target included
    float HitPointHeight = 0.5f;                ///< m
    float VisibilityArea = 150;                 ///< m
    float VisibilityAreaIgnoreObstacle = 30;    ///< m within which it needs no line of sight
    float HitDellayTime = 5;                    ///< s between looks

    static void Describe(engine::Type<PursuitAIConfig>& type);
};

/// How a drift driver senses the car ahead.
struct DriftAIConfig {
    float ObstacleHitDistance = 15;  ///< m
    float HitPointHeight = 0.5f;     ///< m
    float HitDellayTime = 0.5f;      ///< s between casts

    static void Describe(engine::Type<DriftAIConfig>& type);
};

/// Serves any driver; one of another kind than the asset's keeps the defaults of its own settings.
class BaseAIConfigAsset : public engine::Asset {
public:
    BaseAIConfig AIConfig;

    static void Describe(engine::Type<BaseAIConfigAsset>& type);
};

/// The tuning of a `RaceAIControl`.
class RaceAIConfigAsset : public BaseAIConfigAsset {
public:
    Rudvane::RaceAIConfig RaceAIConfig;

    static void Describe(engine::Type<RaceAIConfigAsset>& type);
};

/// The tuning of a `PursuitAIControl`.
class PursuitAIConfigAsset : public BaseAIConfigAsset {
public:
    Rudvane::PursuitAIConfig PursuitAIConfig;

    static void Describe(engine::Type<PursuitAIConfigAsset>& type);
};

/// The tuning of a `DriftAIControl`.
class DriftAIConfigAsset : public BaseAIConfigAsset {
public:
    Rudvane::DriftAIConfig DriftAIConfig;

    static void Describe(engine::Type<DriftAIConfigAsset>& type);
};

}  // namespace Rudvane
