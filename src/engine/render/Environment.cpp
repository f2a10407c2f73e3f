#include "engine/render/Environment.h"

#include "engine/Core.h"
#include "engine/render/Roster.h"

namespace engine {

void Environment::Describe(Type<Environment>& type) {
    type.Field("SkyColor", &Environment::SkyColor);
    type.Field("FogColor", &Environment::FogColor);
    type.Field("FogStart", &Environment::FogStart);
    type.Field("FogEnd", &Environment::FogEnd);
    type.Field("SunColor", &Environment::SunColor);
    type.Field("SunIntensity", &Environment::SunIntensity);
    type.Field("SunElevation", &Environment::SunElevation);
    type.Field("SunHeading", &Environment::SunHeading);
    type.Field("SunSize", &Environment::SunSize);
    type.Field("ShadowStrength", &Environment::ShadowStrength);
    type.Field("ShadowRadius", &Environment::ShadowRadius, ranges::Sizes);
    type.Field("AmbientSky", &Environment::AmbientSky);
    type.Field("AmbientGround", &Environment::AmbientGround);
    type.Field("Clouds", &Environment::Clouds);
    type.Field("CloudColor", &Environment::CloudColor);
    type.Field("Stars", &Environment::Stars);
}
ENGINE_REGISTER(Environment);

Atmosphere& Environment::Current() {
    const auto& environments = Roster<Environment>::Members();
    return environments.empty() ? Service<Atmosphere>() : *environments.rbegin()->second;
}

void Environment::Enabled() {
    Roster<Environment>::Join(*this);
}

void Environment::Disabled() {
    Roster<Environment>::Leave(*this);
}

}  // namespace engine
