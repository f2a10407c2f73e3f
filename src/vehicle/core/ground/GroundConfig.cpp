/*
 * Registers the fields of a ground type under the names used in content, so that its particles,
 * effect switches and tyre grip can be set as data; WheelStiffness is also given a range.
 */
#include "vehicle/core/ground/GroundConfig.h"

#include "engine/render/ParticleSystem.h"

namespace Rudvane {

void GroundConfig::Describe(engine::Type<GroundConfig>& type) {
    type.Field("Caption", &GroundConfig::Caption);
    type.Field("GroundType", &GroundConfig::GroundType);
    type.Field("IdleParticles", &GroundConfig::IdleParticles);
    type.Field("SlipParticles", &GroundConfig::SlipParticles);
    type.Field("TemperatureDependent", &GroundConfig::TemperatureDependent);
    type.Field("SpeedDependent", &GroundConfig::SpeedDependent);
    type.Field("WheelStiffness", &GroundConfig::WheelStiffness, engine::ranges::Factors);
}

}  // namespace Rudvane
