/*
 * Opens a lamp's fields to content within their ranges, and keeps the roster of lights to those
 * enabled: a lamp joins when it is enabled and leaves when it is disabled.
 */
#include "engine/render/Light.h"

#include "engine/Core.h"
#include "engine/render/Roster.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
    type.Field("Kind", &Light::Kind);
    type.Field("Color", &Light::LightColor, engine::ranges::Shares);
    type.Field("Intensity", &Light::Intensity, engine::ranges::Factors);
    type.Field("Range", &Light::Range, engine::ranges::Sizes);
    type.Field("SpotAngle", &Light::SpotAngle, SpotAngles);
}
ENGINE_REGISTER(Light);

void Light::Enabled() {
    Roster<Light>::Join(*this);
}

void Light::Disabled() {
    Roster<Light>::Leave(*this);
}

}  // namespace engine
