#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/landscape/LandscapeStyle.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Random.h"

namespace engine {

/// One tree, rock or house.
struct ScatteredThing {
    Ref<Mesh> Model;
    size_t Kind = 0;  ///< the model's place in its rule
    Matrix4 Placement;
    Color Tint;
    float Range = Infinity;  ///< m from the camera within which it is drawn
};

/// Strews things over the ground, clear of the road and of each other. A seed always gives the same scenery.
class Scatterer {
public:
    Scatterer(const Ground& ground, std::span<const Ground::Patch> patches, bool hasWater, uint32_t seed);

    std::vector<ScatteredThing> Scatter(const ScatterRule& rule);

private:
    struct Footprint {
        Vector2 Place;
        float Radius = 0;
    };

    int CountFor(const Ground::Triangle& triangle, const ScatterRule& rule);
    std::optional<ScatteredThing> TryPlace(const Ground::Triangle& triangle, const ScatterRule& rule);
    float YawFor(ScatterFacing facing, float roadHeading);
    bool Claim(const Footprint& footprint);

    const Ground& _ground;
    std::span<const Ground::Patch> _patches;
    bool _hasWater = false;
    Random _random;
    std::size_t _tries = 0;  ///< by all the rules so far
    Vector2 _groveOrigin;
    std::unordered_map<uint64_t, std::vector<Footprint>> _claims;  ///< by grid square; only ever looked up
};

}  // namespace engine
