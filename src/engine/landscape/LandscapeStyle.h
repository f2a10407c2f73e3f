#pragma once

#include <optional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/landscape/Ground.h"
#include "engine/math/Gradient.h"
#include "engine/mesh/SolidBox.h"

namespace engine {

class Mesh;
class SceneObject;

/// The colours of the ground. Gradients run over metres above the water line.
struct GroundPaint {
    Gradient Land;
    Gradient Cliffs;
    float CliffSlope = 38;          ///< degrees from which ground is cliff
    Color Patches = Color::Clear;   ///< laid over the land here and there, as strongly as its alpha
    float Speckle = 0.035f;         ///< how much the brightness varies from triangle to triangle
    std::optional<Gradient> Water;  ///< over metres of depth; without it the land is dry

    static void Describe(Type<GroundPaint>& type);
};

/// Which way scattered things look: anywhere, along the road, at the oncoming driver, or along the world's axes.
ENGINE_ENUM(ScatterFacing, Random, Road, Driver, Grid);

/// One kind of thing strewn over the land. Pairs are ranges, from least to most.
struct ScatterRule {
    std::vector<Ref<Mesh>> Models;
    std::vector<Color> Tints;
    float Density = 10;          ///< per hectare
    Vector2 Distance{2, 150};    ///< m of free ground between it and the road
    Vector2 Height{0.5f, 1000};  ///< m above the water line; where it is under water, the thing floats
    Vector2 Scale{0.8f, 1.25f};
    float Radius = 2;        ///< m that it needs at scale 1, from the road and from all placed before it
    float MaxSlope = 35;     ///< degrees
    float Clumping = 0;      ///< 0 spreads it evenly, 1 gathers it in groves
    float Range = Infinity;  ///< m from the camera beyond which it is not drawn
    ScatterFacing Facing = ScatterFacing::Random;
    /// What vehicles hit of each model, at scale 1: one for each, in order, or one for them all. None for what they
    /// pass through, such as bushes.
    std::vector<SolidBox> Solids;

    const SolidBox* SolidOf(size_t model) const {
        return Solids.empty() ? nullptr : &Solids[Solids.size() == 1 ? 0 : model];
    }

    static void Describe(Type<ScatterRule>& type);
};

/// The land of one theme.
class LandscapeStyle : public Asset {
public:
    GroundShape Shape;
    GroundPaint Paint;
    std::vector<ScatterRule> Scatter;  ///< large things first, since each rule fills the room left by those before
    Ref<SceneObject> GroundTemplate;   ///< for the object that gets the collider of the land near the road
    Ref<SceneObject> DepthsTemplate;   ///< placed below all the land, for what misses that collider
    Ref<SceneObject> SolidsTemplate;   ///< for the object that gets the collider of the solid scattered things

    std::string Validate() const override;
    static void Describe(Type<LandscapeStyle>& type);
};

}  // namespace engine
