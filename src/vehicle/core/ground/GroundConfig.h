#pragma once

#include <string>

#include "engine/content/Type.h"

namespace engine {
class ParticleSystem;
}

namespace Rudvane {

ENGINE_ENUM(GroundType, Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert);

/// How tyres behave on one type of ground.
struct GroundConfig {
    std::string Caption;
    Rudvane::GroundType GroundType = Rudvane::GroundType::Default;
    engine::Ref<engine::ParticleSystem> IdleParticles;  ///< dust while rolling
    engine::Ref<engine::ParticleSystem> SlipParticles;  ///< dust or smoke while sliding
    bool TemperatureDependent = false;                  ///< effects grow with the tyre's heat
    bool SpeedDependent = false;                        ///< effects grow with the speed
    float WheelStiffness = 0;                           ///< scales the tyre's grip

    static void Describe(engine::Type<GroundConfig>& type);
};

}  // namespace Rudvane
