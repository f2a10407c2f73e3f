#include "engine/landscape/Landscape.h"

#include "engine/Core.h"
#include "engine/core/Parallel.h"
#include "engine/landscape/GroundMeshes.h"
#include "engine/landscape/Scatterer.h"
#include "engine/math/Hash.h"
#include "engine/physics/Water.h"
#include "engine/render/MeshBatch.h"
#include "engine/road/Generated.h"
#include "engine/road/Road.h"

namespace engine {
namespace {

constexpr float WadingDepth = 0.9f;  // m that a body sinks into water
constexpr float DepthsDepth = 12;    // m below the water line

/// Draws the land and what is strewn over it, and gathers the solids of those things.
void AddScenery(SceneObject& holder, const Ground& ground, std::span<const Ground::Patch> patches,
                const LandscapeStyle& style, uint32_t seed, MeshBuilder& solids) {
    MeshBatch& land = *holder.Add<MeshBatch>();
    land.CastsShadow = false;
    std::vector<MeshData> painted(patches.size());
    ForEachInParallel(patches.size(), [&](size_t index) {
        painted[index] = PaintGround(patches[index], style.Paint, ground.WaterLine());
    });
    for (MeshData& patch : painted) land.AddOwn(std::move(patch));

    MeshBatch& things = *holder.Add<MeshBatch>();
    things.ReceivesShadow = false;
    Scatterer scatterer(ground, patches, style.Paint.Water.has_value(), seed);
    for (const ScatterRule& rule : style.Scatter)
        for (const ScatteredThing& thing : scatterer.Scatter(rule)) {
            things.Add(thing.Model, thing.Placement, thing.Tint, thing.Range);
            if (const SolidBox* solid = rule.SolidOf(thing.Kind)) solid->AddTo(solids, thing.Placement);
        }
}

/// Refuses, before anything is painted or scattered, land whose ground alone has no room beside what the world holds:
/// each of its triangles is drawn as one, and each patch is a mesh of the batch that draws the land.
void ChargeGround(std::span<const Ground::Patch> patches) {
    std::size_t triangles = 0;
    for (const Ground::Patch& patch : patches) triangles += patch.size();
    Share ground{LoadBudget::MeshTriangles};
    ground.Set(triangles, "the ground of this landscape");
    Share meshes{LoadBudget::PlacedCopies};
    meshes.Set(patches.size(), "the ground of this landscape");
}

/// Gives the holder the water that lies over the land below the water line, for what floats on it.
void AddWater(Transform& holder, const Ground& ground, std::span<const Ground::Patch> patches) {
    const float line = ground.WaterLine();
    Vector3 least(Infinity, Infinity, Infinity);
    Vector3 most(-Infinity, line, -Infinity);
    for (const Ground::Patch& patch : patches) {
        for (const Ground::Triangle& triangle : patch) {
            const auto& [a, b, c] = triangle.Corners;
            if (std::min({a.y, b.y, c.y}) >= line) continue;
            least = Min(least, Min(a, Min(b, c)));
            most = Max(most, Max(a, Max(b, c)).WithY(line));
        }
    }
    if (least.y >= line) return;
    Water& water = *holder.GetSceneObject().Add<Water>();
    water.Center = (least + most) / 2;
    water.Size = most - least;
}

}  // namespace

void Landscape::Describe(Type<Landscape>& type) {
    type.Extends<RoadFollower>().ObjectKey("landscape").MarksLevel();
    type.Field("style", &Landscape::Style);
    type.Field("seed", &Landscape::Seed);
    type.Field("tile", &Landscape::Tile);
}
ENGINE_REGISTER(Landscape);

std::string Landscape::Validate() const {
    return Style ? "" : "a landscape needs a style";
}

void Landscape::Follow(const Road& road) {
    // The length takes part, so that different roads get different land without being told to.
    const uint32_t seed = MixBits(uint32_t(Seed)) + uint32_t(RoundToInt(road.Length()));
    // The land is a copy in a batch at the least, and one that has no room is refused before its ground is shaped.
    Share(LoadBudget::PlacedCopies).Set(1, "this landscape");
    const Ground ground(road.Line(), Style->Shape, seed, Tile);
    const std::vector<Ground::Patch> patches = ground.Patches();
    ChargeGround(patches);

    Transform& holder = RenewGenerated(_generated, "Landscape", road.GetTransform());
    MeshBuilder solids;
    AddScenery(*_generated, ground, patches, *Style, seed, solids);
    if (!solids.IsEmpty()) {
        const LoadBudget::Asker asker(*Style, "SolidsTemplate");
        AddGeneratedCollider(holder, "solids", Style->SolidsTemplate, solids.Build());
    }

    if (Style->Paint.Water) AddWater(holder, ground, patches);
    const float floor = Style->Paint.Water ? ground.WaterLine() - WadingDepth : -Infinity;
    {
        const LoadBudget::Asker asker(*Style, "GroundTemplate");
        AddGeneratedCollider(holder, "ground", Style->GroundTemplate, BuildGroundSolid(patches, floor));
    }
    if (Style->DepthsTemplate) {
        const LoadBudget::Asker asker(*Style, "DepthsTemplate");
        const Vector3 depths = road.Line().Extent().Center.WithY(ground.WaterLine() - DepthsDepth);
        Instantiate(Style->DepthsTemplate, holder.TransformPoint(depths), holder.Rotation(), &holder);
    }
}

}  // namespace engine
