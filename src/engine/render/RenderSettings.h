#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Range.h"
#include "engine/math/Scalar.h"

namespace engine {

/// What one quality level spends on the picture.
struct QualityLevel {
    std::string Name = "Default";
    int ShadowMapSize = 1024;       ///< pixels, on a screen of up to 1080 lines
    int LargestShadowMap = 0;       ///< pixels; on taller screens the map grows with them up to this
    float ShadowRadius = 32;        ///< m around a point ahead of the camera
    int MaxLights = 2;              ///< spot and point lights on one mesh, up to 4
    float SmallestDetail = 0.004f;  ///< radius over distance below which a mesh is left out
    float Coarseness = 0.006f;      ///< size over distance below which a mesh's features may be merged
    bool SmoothEdges = false;       ///< anti-aliasing and softer shadows
    float ViewDistance = Infinity;  ///< m ahead of the camera; a farther fog end is drawn in to it, and nothing beyond

    /// So that a shadow's texels stay about as large on the screen, whatever its size.
    int ShadowMapSizeFor(float screenLines) const;

    static void Describe(Type<QualityLevel>& type);
};

/// The quality levels, the one in use and the render scale: the data asset `render_settings`.
class RenderSettings : public Asset {
public:
    /// What content may give the render scale, and what the renderer makes of any other that code sets: beyond twice
    /// the screen's resolution a 4K picture would outgrow what a driver can make.
    static constexpr ValueRange RenderScales{0.1, 2};

    std::vector<QualityLevel> Levels{1};  ///< cheapest first
    float RenderScale = 1;                ///< of the scene's resolution; the interface always has the screen's

    static RenderSettings& Current();

    int Level() const;
    /// A level outside the list becomes the nearest in it.
    void SetLevel(int level) { _level = level; }
    const QualityLevel& Quality() const { return Levels.at(Level()); }

    std::string Validate() const override;
    static void Describe(Type<RenderSettings>& type);

private:
    int _level = 0;
};

}  // namespace engine
