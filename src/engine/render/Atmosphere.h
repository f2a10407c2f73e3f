#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {

/// The sky, the fog and the light they give. The defaults are a clear day.
struct Atmosphere {
    Color SkyColor{0.18f, 0.48f, 0.91f};  ///< overhead
    Color FogColor{0.78f, 0.89f, 0.98f};  ///< also the sky at the horizon, so that the two meet without a seam
    float FogStart = 80;                  ///< m in front of the camera
    float FogEnd = 900;                   ///< m; nothing shows through beyond it

    Color SunColor{1, 0.95f, 0.85f};
    float SunIntensity = 0.85f;
    float SunElevation = 48;  ///< degrees above the horizon
    float SunHeading = 140;   ///< degrees from +z, turning right
    float SunSize = 2.4f;     ///< degrees from the centre of its disc to the rim; 0 shows none
    float ShadowStrength = 1;
    float ShadowRadius = Infinity;  ///< m; less than the quality level allows gives a small scene sharper shadows

    Color AmbientSky{0.58f, 0.64f, 0.76f};     ///< light on what faces up
    Color AmbientGround{0.50f, 0.47f, 0.43f};  ///< light on what faces down

    float Clouds = 0.5f;  ///< 0 (none) to 1
    Color CloudColor = Color::White;
    float Stars = 0;  ///< 0 (none) to 1

    Vector3 ToSun() const { return Quaternion::FromEuler(-SunElevation, SunHeading, 0) * Vector3::Forward; }
    bool operator==(const Atmosphere&) const = default;
};

}  // namespace engine
