#pragma once

#include "vehicle/ai/BaseAIControl.h"

namespace Rudvane {

/// Waits until it notices its target, and from then on chases it, aiming at where the target is heading.
class PursuitAIControl : public BaseAIControl {
public:
    engine::Ref<engine::RigidBody> TargetRB;

    bool InPursuit() const { return _inPursuit; }

    engine::LayerMask ObstacleHitMask() const { return PursuitAIConfig.ObstacleHitMask; }
    float HitPointHeight() const { return PursuitAIConfig.HitPointHeight; }
    float VisibilityArea() const { return PursuitAIConfig.VisibilityArea; }
    float VisibilityAreaIgnoreObstacle() const { return PursuitAIConfig.VisibilityAreaIgnoreObstacle; }
    float HitDellayTime() const { return PursuitAIConfig.HitDellayTime; }

    /// Draws its aim, for one frame.
    void DrawGizmos() const { DrawAim(TargetPoint); }

    static void Describe(engine::Type<PursuitAIControl>& type);

protected:
    void Started() override;
    void PhysicsStep() override;

private:
    void ForwardMove();
    void UpdateHit();

    Rudvane::PursuitAIConfig PursuitAIConfig;
    engine::Vector3 TargetPoint;
    engine::Vector3 TurnPredictionPoint;
    float VisibilityAreaIgnoreObstacleSqr = 0;
    float StartHitPointDistance = 0;  ///< m from the car's origin, which clears its own body
    Probe Hit;
    double LastHitTime = 0;
    bool _inPursuit = false;
};

}  // namespace Rudvane
