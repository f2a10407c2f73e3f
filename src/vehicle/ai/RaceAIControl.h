#pragma once

#include <array>

#include "vehicle/ai/PositioningAIControl.h"

namespace Rudvane {

/// A racing rival: it follows its path as fast as the bends allow, and leaves the line to pass what its rays see.
class RaceAIControl : public PositioningAIControl {
public:
    float CurrentHorizontalOffset = 0;  ///< m to the right of the path

    float Aggressiveness() const { return RaceAIConfig.Aggressiveness; }
    float ObstacleHitDistance() const { return RaceAIConfig.ObstacleHitDistance; }
    float HitPointHeight() const { return RaceAIConfig.HitPointHeight; }
    float ChangeHorizontalOffsetSpeed() const { return RaceAIConfig.ChangeHorizontalOffsetSpeed; }
    float OffsetForMainHitPoints() const { return RaceAIConfig.OffsetForMainHitPoints; }
    float OffsetForMainHitDirections() const { return RaceAIConfig.OffsetForMainHitDirections; }
    float OffsetForAdditionalHitPoints() const { return RaceAIConfig.OffsetForAdditionalHitPoints; }
    float MainHitDellayTime() const { return RaceAIConfig.MainHitDellayTime; }
    float AdditionalHitDellayTime() const { return RaceAIConfig.AdditionalHitDellayTime; }

    /// Draws its aim and its rays, for one frame.
    void DrawGizmos() const;

    static void Describe(engine::Type<RaceAIControl>& type);

protected:
    void Started() override;
    void PhysicsStep() override;

private:
    enum Side { Left, Right, Centre };

    void StartHits();
    void ForwardMove();
    float DesiredSpeed() const;
    float WantedOffset() const;
    void ShiftTowards(float wantedOffset);
    void UpdateMainHits();
    void UpdateAdditionalHits();

    Rudvane::RaceAIConfig RaceAIConfig;
    engine::Ref<engine::RigidBody> CarRigidbody;
    engine::Vector3 HorizontalOffset;  ///< `CurrentHorizontalOffset` in the world
    engine::Ref<engine::RigidBody> AheadRB;
    float DistanceToAheadCollider = 0;

    // By `Side`. The main rays start at the nose; the additional ones start at the tail and run along the flanks.
    std::array<engine::Vector3, 3> MainHitPoints;
    std::array<Probe, 3> MainHits;
    std::array<engine::Vector3, 2> AdditionalHitPoints;
    std::array<Probe, 2> AdditionalHits;
    double LastMainHitsTime = 0;
    double LastAdditionalHitsTime = 0;
};

}  // namespace Rudvane
