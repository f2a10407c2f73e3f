#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/landscape/RoadField.h"

namespace engine {

/// The form of the land beside a road. Heights are metres above the water line, whether or not there is water.
struct GroundShape {
    float Clearance = 9;  ///< how far the water line lies below the lowest point of the road
    float Level = 3;      ///< of the land under that point
    float Follow = 0.7f;  ///< how much of the road's climb the land shares

    float Bumps = 2;      ///< m up and down, everywhere
    float BumpSize = 45;  ///< m across

    float Hills = 40;      ///< m, at their tallest
    float HillSize = 170;  ///< m across
    float HillsFrom = 30;  ///< m from the road at which they start to rise
    float HillsTo = 200;   ///< and reach their full height
    float Terraces = 0;    ///< m; cuts the hills into steps this high

    float Lakes = 0;     ///< 0..1, roughly the share of the lowland that sinks below the water line
    float SeaSide = 0;   ///< -1 for a sea left of the road, 1 right, 0 none
    float SeaFrom = 20;  ///< m from the road to the shore, on average

    static void Describe(Type<GroundShape>& type);
};

/// An irregular grid of heights round a road, which never touches it.
class Ground {
public:
    static constexpr float CellSize = 11;  ///< m
    static constexpr float Reach = 400;    ///< m from the road to the rim

    struct Triangle {
        Vector3 Corners[3];      ///< clockwise from above
        float RoadDistance = 0;  ///< of the nearest corner

        Vector3 Centre() const { return (Corners[0] + Corners[1] + Corners[2]) / 3; }
        /// Points up, and is as long as the triangle is large in square metres.
        Vector3 Area() const { return Cross(Corners[1] - Corners[0], Corners[2] - Corners[0]) / 2; }
    };

    /// A square of land small enough to be culled as one.
    using Patch = std::vector<Triangle>;

    /// A tile spans just the road's own length and has the same two edges as every other tile of its shape, so that
    /// roads laid end to end get one seamless land. Throws std::invalid_argument for a road that cannot be tiled.
    Ground(const CentreLine& line, const GroundShape& shape, uint32_t seed, bool isTile);

    const RoadField& Field() const { return _field; }
    float WaterLine() const { return _waterLine; }

    std::vector<Patch> Patches() const;

private:
    struct Node {
        Vector3 Position;
        float RoadDistance = 0;  ///< m, roughly
    };

    void LayAround(const CentreLine& line);
    void LayTile(const CentreLine& line);
    /// Fills `_nodes` for `_columns` and `_rows`.
    void LayRows(const std::function<Node(int column, int row)>& lay);
    Vector2 Jitter(int column, int row) const;
    float HeightAt(Vector2 noisePlace, const RoadField::Influence& road) const;
    void AddCell(Patch& into, int column, int row) const;

    GroundShape _shape;
    RoadField _field;
    uint32_t _seed = 0;
    Vector2 _noiseOrigin;
    float _waterLine = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<Node> _nodes;  ///< row after row
};

}  // namespace engine
