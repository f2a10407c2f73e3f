#pragma once

#include "vehicle/ai/PositioningAIControl.h"

namespace Rudvane {

/// Follows its path for show: into a sharp bend it pulls the handbrake instead of braking, so that the car slides.
class DriftAIControl : public PositioningAIControl {
public:
    engine::Vector3 TargetPointResult;  ///< what it steers at: midway between its two points ahead

    float ObstacleHitDistance() const { return DriftAIConfig.ObstacleHitDistance; }
    float HitPointHeight() const { return DriftAIConfig.HitPointHeight; }
    float HitDellayTime() const { return DriftAIConfig.HitDellayTime; }

    /// Draws its aim and its ray, for one frame.
    void DrawGizmos() const;

    static void Describe(engine::Type<DriftAIControl>& type);

protected:
    void Started() override;
    void PhysicsStep() override;

private:
    void StartHits();
    void ForwardMove();
    float DesiredSpeed(float angle) const;
    void UpdateMainHit();

    Rudvane::DriftAIConfig DriftAIConfig;
    engine::Ref<engine::RigidBody> AheadRB;
    float DistanceToAheadRB = 0;
    float StartPointDistance = 0;  ///< m from the car's origin, which clears its own body
    Probe MainHit;
    double LastMainHitTime = 0;
};

}  // namespace Rudvane
