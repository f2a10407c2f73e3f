#pragma once

#include "engine/physics/RaycastHit.h"
#include "vehicle/ai/AIConfigs.h"
#include "vehicle/core/ICarControl.h"

namespace engine {
class RigidBody;
}

namespace Rudvane {

class CarController;

/// A trigger volume inside which computer drivers may boost.
class AITrigger : public engine::Component {
public:
    float BoostProbability = 0;  ///< drawn once, when a driver enters

    bool Boost() const { return BoostProbability > 0; }

    static void Describe(engine::Type<AITrigger>& type);
};

/// A computer driver, on the root of its car. It holds the controls, and the rules that all drivers share: pedals,
/// steering, boost zones and getting unstuck.
class BaseAIControl : public engine::Component, public ICarControl {
public:
    engine::Ref<BaseAIConfigAsset> AIConfigAsset;
    engine::Ref<CarController> Car;
    engine::LayerMask AiDetectionMask;  ///< what the rays that sense other vehicles see

    float Acceleration() const override { return _acceleration; }
    float BrakeReverse() const override { return _brakeReverse; }
    float Horizontal() const override { return _horizontal; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return _handBrake; }
    bool Boost() const override { return _boost; }
    /// Both pedals at once: positive accelerates, negative brakes.
    void SetVertical(float pedal);

    float MaxSpeed() const { return BaseAIConfig.MaxSpeed; }
    float MinSpeed() const { return BaseAIConfig.MinSpeed; }
    float ReverseWaitTime() const { return BaseAIConfig.ReverseWaitTime; }
    float ReverseTime() const { return BaseAIConfig.ReverseTime; }
    float BetweenReverseTimeForReset() const { return BaseAIConfig.BetweenReverseTimeForReset; }
    float OffsetToTargetPoint() const { return BaseAIConfig.OffsetToTargetPoint; }
    float SpeedFactorToTargetPoint() const { return BaseAIConfig.SpeedFactorToTargetPoint; }
    float OffsetTurnPrediction() const { return BaseAIConfig.OffsetTurnPrediction; }
    float SpeedFactorToTurnPrediction() const { return BaseAIConfig.SpeedFactorToTurnPrediction; }
    float LookAngleSppedFactor() const { return BaseAIConfig.LookAngleSppedFactor; }
    float SetSteerAngleMultiplayer() const { return BaseAIConfig.SetSteerAngleMultiplayer; }

    static void Describe(engine::Type<BaseAIControl>& type);

protected:
    /// A sensing ray, with what it met when it was last cast.
    struct Probe {
        engine::Vector3 Origin;
        engine::Vector3 Direction;
        float Length = 0;
        engine::RaycastHit Hit;

        void Cast(engine::Vector3 origin, engine::Vector3 direction, float length, engine::LayerMask layers);
        bool IsHit() const { return static_cast<bool>(Hit.Collider); }
        engine::Ref<engine::RigidBody> Body() const;
        void Draw() const;
    };

    void Started() override;
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

    /// The settings of one kind of driver, if the asset is of that kind.
    template <class Kind, class Config>
    Config OwnConfig(Config Kind::*config) const {
        const Kind* asset = dynamic_cast<const Kind*>(AIConfigAsset.Get());
        return asset ? asset->*config : Config{};
    }

    /// Degrees from the car's nose to a place in the world, positive to the right.
    float AngleTo(engine::Vector3 place) const;
    /// The speed for a bend of that many degrees, where a straight allows `fullSpeed`.
    float SpeedForTurn(float angle, float fullSpeed) const;
    float PedalFor(float desiredSpeed) const;
    void SteerBy(float angle);
    /// Lets go of wheel and pedals, and pulls the handbrake.
    void Park();

    /// Starts reversing when the car has been stuck for a while, or resets it if that was tried just now.
    void CheckStuck();
    void ReverseMove();

    /// Whether `interval` has passed since `lastTime`, which then becomes now.
    static bool IsDue(double& lastTime, float interval);
    void DrawAim(engine::Vector3 place) const;

    Rudvane::BaseAIConfig BaseAIConfig;
    bool Reverse = false;
    float _horizontal = 0;
    bool _handBrake = false;

private:
    void SetActiveTrigger(engine::Ref<AITrigger> trigger);

    float _acceleration = 0;
    float _brakeReverse = 0;
    bool _boost = false;
    engine::Ref<AITrigger> ActiveTrigger;
    float ReverseTimer = 0;      ///< s spent stuck, or reversing
    double LastReverseTime = 0;  ///< when the last reverse ended
};

}  // namespace Rudvane
