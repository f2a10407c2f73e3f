#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Matrix4.h"
#include "engine/render/device/GraphicsDevice.h"

namespace engine {

/// What the draws of one view share. Shaders.cpp gives the shaders the same names.
struct ViewConstants {
    Matrix4 ViewProjection;
    Vector4 ShadowRows[3];  ///< world to shadow map, 0..1
    Vector4 Eye;
    Vector4 ToSun;
    Vector4 SunLight;  ///< this and the next two are linear, so that they add up
    Vector4 SkyLight;
    Vector4 GroundLight;
    Vector4 Horizon;  ///< also the colour of the fog
    Vector4 Zenith;
    Vector4 Fog;     ///< x: depth at which it starts, y: 1 / depth over which it closes
    Vector4 Shadow;  ///< x: a texel in map units, y: metres a look-up is lifted off its surface, z: strength
    /// What `ShaderFeature::CutAway` leaves out, as the camera's `CutAway` tells, in the part of the viewport from
    /// xy to zw of `CutArea`: what lies higher than the middle of the target's box, from `CutLow.xyz` to
    /// `CutHigh.xyz`, on the way to it or inside it; and what lies nearer than `CutPlane.w` along `CutPlane.xyz`,
    /// unless lower than `CutLow.w`, or facing up more than `CutHigh.w` and lower than the box's top.
    Vector4 CutArea;
    Vector4 CutPlane;
    Vector4 CutLow;
    Vector4 CutHigh;
};

/// A spot or point light as the shaders take it.
struct LightConstants {
    Vector4 Position;  ///< w: 1 / range squared
    Vector4 Color;     ///< w: offset of the cone's fade
    Vector4 Axis;      ///< towards the light, scaled by the slope of the cone's fade
};

/// What differs from draw to draw.
struct DrawConstants {
    static constexpr int MaxLights = 4;

    Vector4 Emission{0, 0, 0, 1};     ///< w: how much of what lies behind is hidden; 0 adds light
    Vector4 Finish{0, 0, 0, 1};       ///< x: tightness of the highlight, y: gloss, z: metallic, w: share of the fog
    Vector4 UvTransform{1, 1, 0, 0};  ///< scale, then offset
    Vector4 Tint = Vector4::One;      ///< of flat triangles; for meshes x is the number of lights
    LightConstants Lights[MaxLights];
};

template <class Constants>
std::span<const float> AsFloats(const Constants& constants) {
    return {reinterpret_cast<const float*>(&constants), sizeof constants / sizeof(float)};
}

/// The bits that choose a shader. Each costs time on every pixel, so a draw asks only for those it needs.
struct ShaderFeature {
    static constexpr uint32_t Flat = 1 << 0;  ///< unlit `FlatVertex` triangles instead of a mesh
    static constexpr uint32_t Textured = 1 << 1;
    static constexpr uint32_t Fogged = 1 << 2;  ///< meshes always are
    static constexpr uint32_t Round = 1 << 3;   ///< a soft disc drawn from the uv, which spares particles a texture
    static constexpr uint32_t AtInfinity = 1 << 4;
    static constexpr uint32_t DepthOnly = 1 << 5;
    static constexpr uint32_t Unlit = 1 << 6;
    static constexpr uint32_t Glossy = 1 << 7;
    static constexpr uint32_t Shadowed = 1 << 8;
    static constexpr uint32_t WideShadowFilter = 1 << 9;
    static constexpr uint32_t LocalLights = 1 << 10;
    static constexpr uint32_t Cutout = 1 << 11;
    static constexpr uint32_t Blended = 1 << 12;
    static constexpr uint32_t SmoothsEdges = 1
                                             << 13;  ///< of a flat picture, with `Tint` holding a texel and the last uv
    static constexpr uint32_t CutAway = 1 << 14;     ///< of a mesh that the camera's cut may leave out in places

    static constexpr int Count = 15;
};

/// Compiles the program for a combination of `ShaderFeature` bits.
GpuProgram CreateShader(GraphicsDevice& device, uint32_t features);

}  // namespace engine
