/*
 * Gathers the lights whose sphere touches the view, nearest first, and lets each mesh choose from
 * them. A Set holds indices into this object's sorted list, so it must be written by the same
 * object that made it.
 */
#include "engine/render/pipeline/LocalLights.h"

#include <algorithm>
#include <bit>

#include "engine/render/Light.h"
#include "engine/render/Roster.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Must not exceed the bits in Set, since light i is stored as 1u << i.
constexpr size_t MostInView = 32;
constexpr float FullShareOfCone = 0.45f;

LightConstants ConstantsOf(const Light& light) {
    const Color color = light.LightColor * light.Intensity;
    LightConstants constants{Vector4(light.GetTransform().Position(), 1 / (light.Range * light.Range)),
                             {color.r, color.g, color.b, 1}};
    if (light.Kind == LightKind::Spot) {
        const float halfAngle = Clamp(light.SpotAngle, static_cast<float>(Light::SpotAngles.Low),
                                      static_cast<float>(Light::SpotAngles.High)) *
                                Deg2Rad / 2;
        // Scales the falloff so that slope * (cos(angle) - cos(halfAngle)) is 0 at the cone's edge
        // and 1 at 0.45 of the half angle. A 60 degree spot has a slope of about 9.4.
        const float slope = 1 / (std::cos(halfAngle * FullShareOfCone) - std::cos(halfAngle));
        constants.Axis = Vector4(light.GetTransform().Forward() * -slope, 0);
        constants.Color.w = -std::cos(halfAngle) * slope;
    }
    return constants;
}

}  // namespace

LocalLights::LocalLights(const Frustum& view, Vector3 eye, int mostOnOneMesh)
    : _mostOnOneMesh(std::min(mostOnOneMesh, DrawConstants::MaxLights)) {
    for (const auto& [id, light] : Roster<Light>::Members()) {
        if (light->Intensity <= 0 || light->Range <= 0) continue;
        const Vector3 position = light->GetTransform().Position();
        Shining shining{ConstantsOf(*light), position, light->Range, Distance(position, eye)};
        // A narrow cone fits a smaller sphere through its tip and rim: range 10 at 60 degrees
        // gives radius 5.77. At 120 degrees the radius would equal the range, so nothing is
        // gained.
        if (light->Kind == LightKind::Spot && light->SpotAngle < 120) {
            shining.Radius = light->Range / (2 * std::cos(light->SpotAngle * Deg2Rad / 2));
            shining.Center += light->GetTransform().Forward() * shining.Radius;
        }
        if (view.IntersectsSphere(shining.Center, shining.Radius)) _lights.push_back(shining);
    }
    std::ranges::stable_sort(_lights, {}, &Shining::Distance);
    _lights.resize(std::min(_lights.size(), MostInView));
}

LocalLights::Set LocalLights::Reaching(const Bounds& bounds) const {
    Set set = 0;
    for (size_t i = 0; i < _lights.size() && std::popcount(set) < _mostOnOneMesh; ++i) {
        const Shining& light = _lights[i];
        if (Distance(bounds.ClosestPoint(light.Center), light.Center) < light.Radius) set |= 1u << i;
    }
    return set;
}

// Each round takes the lowest set bit and clears it, so nearer lights are written first.
void LocalLights::Write(Set lights, DrawConstants& constants) const {
    int count = 0;
    for (; lights != 0; lights &= lights - 1) constants.Lights[count++] = _lights[std::countr_zero(lights)].Constants;
    constants.Tint.x = static_cast<float>(count);
}

}  // namespace engine
