/*
 * Lets content set the atmosphere's fields within given ranges, and picks the atmosphere in force
 * from the environments that are enabled. Enabling joins the roster and disabling leaves it, so
 * `Current` finds its answer there without a search of the scene.
 */
#include "engine/render/Environment.h"

#include "engine/Core.h"
#include "engine/render/Roster.h"

namespace engine {

void Environment::Describe(Type<Environment>& type) {
    type.Field("SkyColor", &Environment::SkyColor, ranges::Shares);
    type.Field("FogColor", &Environment::FogColor, ranges::Shares);
    type.Field("FogStart", &Environment::FogStart, ranges::Sizes);
    // No farther than the view distance in any case, whose range this is.
    type.Field("FogEnd", &Environment::FogEnd, ranges::ViewDistances);
    type.Field("SunColor", &Environment::SunColor, ranges::Shares);
    type.Field("SunIntensity", &Environment::SunIntensity, ranges::Factors);
    type.Field("SunElevation", &Environment::SunElevation, {-90, 90});
    type.Field("SunHeading", &Environment::SunHeading, ranges::Angles);
    // Degrees; the disc grows without bound towards a quarter turn.
    type.Field("SunSize", &Environment::SunSize, {0, 45});
    type.Field("ShadowStrength", &Environment::ShadowStrength, ranges::Shares);
    type.Field("ShadowRadius", &Environment::ShadowRadius, ranges::Sizes);
    type.Field("AmbientSky", &Environment::AmbientSky, ranges::Shares);
    type.Field("AmbientGround", &Environment::AmbientGround, ranges::Shares);
    type.Field("Clouds", &Environment::Clouds, ranges::Shares);
    type.Field("CloudColor", &Environment::CloudColor, ranges::Shares);
    type.Field("Stars", &Environment::Stars, ranges::Shares);
}
ENGINE_REGISTER(Environment);

// The last entry of the roster wins, and the shared `Atmosphere` service stands in while the
// roster is empty. The reference is to the object itself, so a change made through it lands on
// that component or on the shared default. Ask again after environments come or go, as the answer
// may then be another object.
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
