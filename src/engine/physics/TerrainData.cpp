/*
 * Turns a grid of heights and the weight grids of its ground layers into one coloured triangle
 * surface. BuildSurface first runs Validate and gives an empty mesh if that reports anything, so
 * the loops behind it can index the grids without further checks. FindPart wraps the same surface
 * in a mesh for drawing.
 */
#include "engine/physics/TerrainData.h"

#include <algorithm>

#include "engine/mesh/Mesh.h"

namespace engine {
namespace {

// Reads the first row alone; HasSize is what establishes that the other rows are as long.
int WidthOf(const TerrainData::Grid& grid) {
    return grid.empty() ? 0 : static_cast<int>(grid[0].size());
}

bool HasSize(const TerrainData::Grid& grid, int width, int height) {
    const auto isFinite = [](float value) { return std::isfinite(value); };
    return std::ssize(grid) == height && std::all_of(grid.begin(), grid.end(), [&](const auto& row) {
               return std::ssize(row) == width && std::all_of(row.begin(), row.end(), isFinite);
           });
}

// Keeps a running weighted mean. Weights 1 and 3 first take layer 0 whole (1/1), then move 3/4 of
// the way to layer 1. Skipping zero weights avoids 0/0 at the start, and a point with no weight at
// all stays white.
Color Blend(const std::vector<TerrainData::Layer>& layers, const std::vector<float>& weights) {
    Color color{1, 1, 1, 1};
    float total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (weights[i] > 0) color = Lerp(color, layers[i].Color, weights[i] / total);
    }
    return color;
}

}  // namespace

void TerrainData::Layer::Describe(Type<Layer>& type) {
    type.Field("Color", &Layer::Color, ranges::Shares);
    type.Field("Weights", &Layer::Weights, ranges::Shares);
}

int TerrainData::WeightMapWidth() const {
    return Layers.empty() ? 0 : WidthOf(Layers[0].Weights);
}

int TerrainData::WeightMapHeight() const {
    return Layers.empty() ? 0 : static_cast<int>(Layers[0].Weights.size());
}

std::vector<float> TerrainData::WeightsAt(int x, int z) const {
    std::vector<float> weights;
    for (const Layer& layer : Layers) {
        // The sizes come from the first layer, and `at` throws if another layer's grid is smaller.
        // Without layers the loop never runs, so the clamp never meets an upper bound of -1.
        weights.push_back(layer.Weights.at(Clamp(z, 0, WeightMapHeight() - 1)).at(Clamp(x, 0, WeightMapWidth() - 1)));
    }
    return weights;
}

MeshData TerrainData::BuildSurface() const {
    MeshData surface;
    if (!Validate().empty()) return surface;

    const auto columns = static_cast<uint32_t>(WidthOf(Heights));
    const auto rows = static_cast<uint32_t>(Heights.size());
    for (uint32_t z = 0; z < rows; ++z) {
        for (uint32_t x = 0; x < columns; ++x) {
            // Dividing by one less than the count puts the outer points on the edges: 3 columns
            // lie at 0, 0.5 and 1. Validate's minimum of 2 x 2 keeps the divisor above zero.
            const Vector3 share(x / (columns - 1.0f), Heights[z][x], z / (rows - 1.0f));
            // A share of 1 lands one texel past the end, which WeightsAt clamps: with 4 texels,
            // 0.5 reads texel 2 and 1 reads texel 3.
            const auto weights =
                WeightsAt(FloorToInt(share.x * WeightMapWidth()), FloorToInt(share.z * WeightMapHeight()));
            surface.Positions.push_back(Scale(share, Size));
            surface.Uvs.push_back(share.XZ());
            surface.Colors.emplace_back(Blend(Layers, weights));
            if (x == 0 || z == 0) continue;

            const uint32_t here = z * columns + x;
            const uint32_t before = here - columns;
            // Each point closes the cell behind it with two triangles of the same winding. With 3
            // columns, the point at x = 1, z = 1 is index 4 and gives 0, 3, 4 and 0, 4, 1.
            surface.Indices.insert(surface.Indices.end(), {before - 1, here - 1, here, before - 1, here, before});
        }
    }
    return surface;
}

Ref<Asset> TerrainData::FindPart(std::string_view name) {
    if (name != "Mesh") return nullptr;
    // Built on the first request and then shared: later requests get the same mesh, whatever the
    // fields hold by then.
    if (!_mesh) _mesh = Mesh::Create(this, BuildSurface(), "Mesh");
    return _mesh;
}

std::string TerrainData::Validate() const {
    if (!Size.IsFinite() || Size.x <= 0 || Size.z <= 0) return "Size must be positive along x and z";
    // Measuring the grid against its own first row finds uneven rows, and HasSize also turns down
    // NaN and infinite heights.
    if (Heights.size() < 2 || WidthOf(Heights) < 2 || !HasSize(Heights, WidthOf(Heights), std::ssize(Heights))) {
        return "Heights must be a full grid of at least 2 x 2 numbers";
    }
    for (const Layer& layer : Layers) {
        if (WeightMapWidth() == 0 || !HasSize(layer.Weights, WeightMapWidth(), WeightMapHeight())) {
            return "the Weights of all layers must be full grids of one size";
        }
    }
    return {};
}

void TerrainData::Describe(Type<TerrainData>& type) {
    type.Field("Size", &TerrainData::Size, ranges::Sizes);
    type.Field("Heights", &TerrainData::Heights, ranges::Shares);
    type.Field("Layers", &TerrainData::Layers);
}

ENGINE_REGISTER(TerrainData);

}  // namespace engine
