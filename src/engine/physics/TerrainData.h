#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/math/Color.h"

namespace engine {

class Mesh;
struct MeshData;

/// A height field with the weights of its ground layers. Grids are lists of rows: a row runs along x, the rows along z.
/// Its part "Mesh" is the surface in the layers' colours, for drawing.
class TerrainData : public Asset {
public:
    using Grid = std::vector<std::vector<float>>;

    /// One kind of ground.
    struct Layer {
        engine::Color Color;
        Grid Weights;  ///< the same size in all layers; each texel covers an equal share of the terrain

        static void Describe(Type<Layer>& type);
    };

    Vector3 Size{100, 10, 100};  ///< m, from the terrain's position towards +x, +y and +z
    Grid Heights;                ///< shares of Size.y, at least 2 x 2; the outer ones lie on the edges
    std::vector<Layer> Layers;

    /// The number of texels along x and z.
    int WeightMapWidth() const;
    int WeightMapHeight() const;
    /// One weight per layer. A texel beyond the edge reads as the nearest one.
    std::vector<float> WeightsAt(int x, int z) const;

    MeshData BuildSurface() const;

    Ref<Asset> FindPart(std::string_view name) override;
    std::string Validate() const override;
    static void Describe(Type<TerrainData>& type);

private:
    Ref<Mesh> _mesh;
};

}  // namespace engine
