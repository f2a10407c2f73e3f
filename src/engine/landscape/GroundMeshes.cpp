/*
 * Turns patches of land into two kinds of mesh: a coloured one to look at and a plain one to
 * collide with. Painting picks a colour for each face from its slope, its height above the water
 * line and noise, and lays level water over what is below the line. These functions keep no shared
 * state, so patches can be painted in parallel.
 */
#include "engine/landscape/GroundMeshes.h"

#include <algorithm>
#include <bit>

#include "engine/landscape/LandscapeStyle.h"
#include "engine/math/Hash.h"
#include "engine/math/Noise.h"
#include "engine/mesh/MeshBuilder.h"

namespace engine {
namespace {

constexpr float SolidReach = 70;  // m from the road
constexpr float PatchSize = 60;   // m

Color Speckled(Color color, Vector3 place, float amount) {
    // The shade depends on the place alone, so land and water of one triangle get the same one.
    // Mixing z before the xor keeps equal x and z from cancelling out.
    const uint32_t bits = MixBits(std::bit_cast<uint32_t>(place.x) ^ MixBits(std::bit_cast<uint32_t>(place.z)));
    return (color * (1 + amount * (float(bits % 256) / 127.5f - 1))).WithAlpha(1);
}

Color LandColor(const Ground::Triangle& triangle, const GroundPaint& paint, float waterLine) {
    const Vector3 centre = triangle.Centre();
    const float height = centre.y - waterLine;
    if (Angle(triangle.Area(), Vector3::Up) > paint.CliffSlope) return paint.Cliffs.Evaluate(height);

    const float aboveShore = InverseLerp(1.5f, 3, height);
    const float patch = InverseLerp(0.48f, 0.62f, PerlinNoise(centre.x / PatchSize, centre.z / PatchSize));
    // The alpha of `Patches` is their strength. At 0.5, with full noise and 2.25 m above the
    // water, a quarter of their colour is blended in.
    return Lerp(paint.Land.Evaluate(height), paint.Patches, paint.Patches.a * patch * aboveShore);
}

/// A level triangle over the land's own. Where the land pokes through it there is a shore.
void AddWater(MeshBuilder& into, const Ground::Triangle& bed, const GroundPaint& paint, float waterLine) {
    // `paint.Water` has to be set here, which `PaintGround` checks. Depth is taken at each corner,
    // so the colour runs smoothly across the triangle.
    uint32_t corners[3];
    for (int i = 0; i < 3; ++i) {
        const Color color = Speckled(paint.Water->Evaluate(waterLine - bed.Corners[i].y), bed.Centre(), paint.Speckle);
        corners[i] = into.AddVertex(bed.Corners[i].WithY(waterLine), Vector3::Up, {}, color);
    }
    into.AddTriangle(corners[0], corners[1], corners[2]);
}

}  // namespace

MeshData PaintGround(const Ground::Patch& patch, const GroundPaint& paint, float waterLine) {
    MeshBuilder builder;
    for (const Ground::Triangle& triangle : patch) {
        const auto& [a, b, c] = triangle.Corners;
        const auto [lowest, highest] = std::minmax({a.y, b.y, c.y});
        // Land entirely under water is left out, as the opaque water hides it. A triangle that
        // crosses the line gets both.
        if (!paint.Water || highest > waterLine)
            builder.AddFace(a, b, c, Speckled(LandColor(triangle, paint, waterLine), triangle.Centre(), paint.Speckle));
        if (paint.Water && lowest < waterLine) AddWater(builder, triangle, paint, waterLine);
    }
    return builder.Build();
}

MeshData BuildGroundSolid(std::span<const Ground::Patch> patches, float floor) {
    // Raising the corners limits how deep a body can sink. A floor of -Infinity leaves the land as
    // it is.
    const auto raised = [floor](Vector3 corner) { return corner.WithY(std::max(corner.y, floor)); };
    MeshBuilder builder;
    for (const Ground::Patch& patch : patches) {
        for (const auto& [corners, roadDistance] : patch)
            if (roadDistance < SolidReach) builder.AddFace(raised(corners[0]), raised(corners[1]), raised(corners[2]));
    }
    return builder.Build();
}

}  // namespace engine
