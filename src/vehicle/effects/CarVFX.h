#pragma once

#include "vehicle/core/CarController.h"
#include "vehicle/effects/VehicleVFX.h"

namespace Rudvane {

/// Adds what an engine gives off: exhaust, flames and the smoke of damage.
class CarVFX : public VehicleVFX {
public:
    using Emitters = std::vector<engine::Ref<engine::ParticleSystem>>;

    Emitters ExhaustParticles;
    Emitters BackFireParticles;
    Emitters BoostParticles;
    engine::Ref<engine::ParticleSystem> EngineHealth75Particles;  ///< from three quarters of its health down to half
    engine::Ref<engine::ParticleSystem> EngineHealth50Particles;  ///< from half on
    engine::Ref<engine::ParticleSystem> EngineHealth25Particles;  ///< from a quarter on

    static void Describe(engine::Type<CarVFX>& type);

protected:
    void Created() override;
    void FrameStep() override;

private:
    void ShowSmoke(float health);
    engine::Routine PuffWhileStarting(float seconds);

    engine::Ref<CarController> Car;
};

}  // namespace Rudvane
