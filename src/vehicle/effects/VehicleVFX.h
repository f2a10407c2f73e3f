#pragma once

#include <deque>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "vehicle/core/VehicleController.h"

namespace Rudvane {

/// Draws what a vehicle throws up and leaves behind: dust, tyre smoke, tyre marks and sparks.
class VehicleVFX : public engine::Component {
public:
    /// The effect for contacts with some layers within a range of speeds.
    struct CollissionParticles {
        engine::Ref<engine::ParticleSystem> Particles;
        engine::LayerMask CollisionLayer;
        float MinMagnitudeCollision = 0;  ///< m/s along the contact's normal
        float MaxMagnitudeCollision = 0;

        static void Describe(engine::Type<CollissionParticles>& type);
    };

    float MinTimeBetweenCollisions = 0.1f;  ///< s
    engine::Ref<engine::ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    engine::Ref<engine::TrailRenderer> TrailRef;  ///< every tyre mark is a copy of it

    /// Breaks off all tyre marks.
    void ResetAllTrails();

    static void Describe(engine::Type<VehicleVFX>& type);

protected:
    void Created() override;
    void FrameStep() override;
    void Destroyed() override;

    /// Logs that the vehicle it needs is missing, and stops.
    void GiveUp();

    engine::Ref<VehicleController> Vehicle;

private:
    static constexpr float OffsetHitHeightForTrail = 0.05f;

    void EmitFromGround(const Wheel& wheel, bool skids, float chance);
    void UpdateTrail(Wheel& wheel, engine::Ref<engine::TrailRenderer>& trail, bool hasSlip);
    engine::Ref<engine::TrailRenderer> GetTrail(engine::Vector3 startPos);
    void SetTrailAsFree(engine::Ref<engine::TrailRenderer> trail);
    void FreeFadedTrails();
    void CollisionStay(VehicleController& vehicle, const engine::Collision& collision);
    void PlayCollisionParticles(VehicleController& vehicle, const engine::Collision& collision);
    engine::Ref<engine::ParticleSystem> GetParticlesForCollision(int layer, float magnitude) const;

    engine::Ref<engine::Transform> ParentForEffects;
    std::vector<engine::Ref<engine::TrailRenderer>> ActiveTrails;  ///< in the order of the wheels
    std::deque<engine::Ref<engine::TrailRenderer>> FreeTrails;
    /// Marks let go of, which stay in the world while they fade; the first let go first.
    struct FadingTrail {
        engine::Ref<engine::TrailRenderer> Trail;
        double Faded = 0;  ///< the time at which it is gone
    };
    std::deque<FadingTrail> FadingTrails;
    int MadeTrails = 0;  ///< copies of the mark made, held to the most

    double LastCollisionTime = 0;
    engine::Random _random;  ///< its own, so that effects never shift the game's random numbers
};

}  // namespace Rudvane
