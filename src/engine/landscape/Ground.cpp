/*
 * Lays a jittered grid of land heights along a road and cuts it into patches of triangles. The
 * constructor sets the water line and the noise origin first, because laying the nodes reads both,
 * and then lays either the land around a road or a tile. For a node inside the grid, the road
 * field gives distance, side and ceiling, `HeightAt` shapes the land, and the ceiling keeps it
 * under the road. `Patches` only reads the finished nodes.
 */
#include "engine/landscape/Ground.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Parallel.h"
#include "engine/math/Hash.h"
#include "engine/math/Noise.h"

namespace engine {
namespace {

constexpr float JitterShare = 0.25f;  // of a cell, each way
// The longest diagonal of a jittered square cell: a side can grow to 1.5 cells, and 1.42 is the
// root of two rounded up. That makes 11 * 1.5 * 1.42, about 23.4 m.
constexpr float LongestSide = Ground::CellSize * (1 + 2 * JitterShare) * 1.42f;
constexpr int PatchCells = 10;
constexpr float TileBlend = 45;  // m over which a tile's own land passes into the common edge
constexpr float SeaDepth = 9;
constexpr float LakeDepth = 4;
constexpr float LakeSize = 130;
constexpr float ShoreWidth = 70;

float Ease(float from, float to, float value) {
    return SmoothStep(0, 1, InverseLerp(from, to, value));
}

/// About -1..1. Each `layer` is unrelated to the others.
float Swell(Vector2 place, float size, int layer) {
    // The layer shifts the place in the noise. Lakes and the shore share one size, so their layer
    // numbers alone keep them from following the same pattern.
    return (FractalNoise(place.x / size + 17.3f * float(layer), place.y / size + 5.7f * float(layer), 2) - 0.5f) * 4;
}

float Terraced(float height, float step) {
    if (step <= 0) return height;
    const float below = std::floor(height / step);
    // Flattens the lower and upper 35% of a step and puts the climb between them. With steps of
    // 10, a height of 23 becomes 20, 25 stays 25 and 27 becomes 30.
    return (below + Ease(0.35f, 0.65f, height / step - below)) * step;
}

// The sideways place of the end is not checked, since `LayTile` slides its rows across to meet it.
// For the last check, a clearance of 9 puts the water line at -9, so the road may go down to -7.
void CheckTile(const CentreLine& line, const GroundShape& shape) {
    const RoadPoint end = line.Points().back();
    const Bounds& extent = line.Extent();
    if (line.IsClosed() || std::abs(end.Position.y) > 0.01f || Angle(end.Forward, Vector3::Forward) > 0.1f ||
        Angle(end.Up, Vector3::Up) > 0.1f) {
        throw std::invalid_argument(
            "a tiled landscape needs a road that ends level, at the height and heading it began");
    }
    if (extent.Min().z < -0.01f || extent.Max().z > end.Position.z + 0.01f)
        throw std::invalid_argument("a tiled landscape needs a road that stays between its two ends");
    if (extent.Min().y < 2 - shape.Clearance)
        throw std::invalid_argument("a tiled landscape needs a road that stays above the water line");
}

}  // namespace

Ground::Ground(const CentreLine& line, const GroundShape& shape, uint32_t seed, bool isTile)
    : _shape(shape),
      _field(line, LongestSide),
      _seed(seed),
      _noiseOrigin(float(MixBits(seed) % 8192), float(MixBits(seed + 1) % 8192)),
      _waterLine((isTile ? 0 : line.Extent().Min().y) - shape.Clearance) {
    // A tile's water line is measured from height 0, where its road begins and ends, and not from
    // its lowest point. That differs between roads, and their water would not meet.
    isTile ? LayTile(line) : LayAround(line);
}

void Ground::LayAround(const CentreLine& line) {
    const Vector2 corner = line.Extent().Min().XZ() - Vector2::One * Reach;
    // One more node than cells. An extent of 100 m with 400 m on both sides needs 82 cells and so
    // 83 nodes.
    _columns = CeilToInt((line.Extent().Size().x + 2 * Reach) / CellSize) + 1;
    _rows = CeilToInt((line.Extent().Size().z + 2 * Reach) / CellSize) + 1;
    LayRows([&](int column, int row) -> Node {
        const Vector2 place = corner + Vector2(float(column), float(row)) * CellSize + Jitter(column, row);
        const RoadField::Influence road = _field.InfluenceAt(place);
        const float height = std::min(HeightAt(place + _noiseOrigin, road), road.Ceiling);
        return {{place.x, height, place.y}, road.Distance};
    });
}

void Ground::LayTile(const CentreLine& line) {
    CheckTile(line, _shape);
    const Vector2 end = line.Points().back().Position.XZ();
    const int columnsPerSide = CeilToInt(Reach / CellSize);
    const auto across = [&](int column) { return float(column - columnsPerSide) * CellSize; };
    _columns = 2 * columnsPerSide + 1;
    // Rounding up and then spreading the rows evenly puts the last one exactly on the road's end.
    // A road 100 m long gets 11 rows, 10 m apart.
    _rows = CeilToInt(end.y / CellSize) + 1;

    // Every tile of the shape has the same edge, which each row blends into by its distance from the ends.
    std::vector<float> edgeHeights;
    for (int column = 0; column < _columns; ++column) {
        const float side = across(column);
        // Leaves out `_noiseOrigin`, and with it the seed, so that tiles with different seeds
        // still get equal edges.
        edgeHeights.push_back(HeightAt({side, 0}, {std::max(std::abs(side) - CellSize, 0.0f), Sign(side)}));
    }
    LayRows([&](int column, int row) -> Node {
        const Vector2 middle = end * (float(row) / float(_rows - 1));
        // Edge rows take no jitter, or their nodes would miss those of the next tile.
        const bool isEdge = row == 0 || row == _rows - 1;
        const Vector2 place = middle + Vector2(across(column), 0) + (isEdge ? Vector2::Zero : Jitter(column, row));
        const RoadField::Influence road = _field.InfluenceAt(place);
        const float edgeHeight = edgeHeights[size_t(column)];
        // 0 at either end, one half at 22.5 m from it and 1 from 45 m on.
        const float ownShare = Ease(0, TileBlend, std::min(middle.y, end.y - middle.y));
        const float height =
            isEdge ? edgeHeight
                   : std::min(Lerp(edgeHeight, HeightAt(place + _noiseOrigin, road), ownShare), road.Ceiling);
        // The outermost columns lie 407 m out. Capping the distance lets them pass the test in
        // `AddCell`, so a tile keeps its full width.
        return {{place.x, height, place.y}, std::min(road.Distance, Reach)};
    });
}

// `lay` runs on several rows at once, so it may only read shared state. `_nodes` gets its full
// size beforehand, and each row writes to its own stretch.
void Ground::LayRows(const std::function<Node(int column, int row)>& lay) {
    // Each node depends on its place alone, so the rows can be laid side by side.
    _nodes.resize(size_t(_rows) * size_t(_columns));
    ForEachInParallel(size_t(_rows), [&](size_t row) {
        for (int column = 0; column < _columns; ++column)
            _nodes[row * size_t(_columns) + size_t(column)] = lay(column, int(row));
    });
}

Vector2 Ground::Jitter(int column, int row) const {
    const uint32_t bits = MixBits(_seed + uint32_t(column) * 7919 + uint32_t(row) * 104729);
    // Two bytes of the hash become -1..1 and then at most 2.75 m each way. On a grid of 11 m,
    // neighbours stay at least 5.5 m apart along it, so cells do not fold over.
    return (Vector2(float(bits & 0xff), float(bits >> 8 & 0xff)) / 127.5f - Vector2::One) * (JitterShare * CellSize);
}

float Ground::HeightAt(Vector2 noisePlace, const RoadField::Influence& road) const {
    // The road's climb above its lowest point, or above 0 for a tile. Up to the last line,
    // `height` is measured from the water line.
    const float roadClimb = road.RoadHeight - _waterLine - _shape.Clearance;
    float height = _shape.Level + _shape.Follow * roadClimb + _shape.Bumps * Swell(noisePlace, _shape.BumpSize, 0);

    const float hilliness = Ease(_shape.HillsFrom, _shape.HillsTo, road.Distance);
    if (_shape.Lakes > 0) {
        const float wetness = Swell(noisePlace, LakeSize, 1) + 2 * _shape.Lakes - 1;
        // Lakes fade out as the hills begin, and come before them so that the hills rise from the
        // finished lowland.
        height = Lerp(height, -LakeDepth, Ease(-0.25f, 0.25f, wetness) * (1 - hilliness));
    }

    const float relief = std::max(0.55f + 0.5f * Swell(noisePlace, _shape.HillSize, 2), 0.0f);
    height += Terraced(_shape.Hills * hilliness * relief, _shape.Terraces);

    if (_shape.SeaSide != 0) {
        const float seaward = road.Side * _shape.SeaSide * road.Distance + 30 * Swell(noisePlace, LakeSize, 3);
        // Comes last, so the sea drowns hills as well. With `SeaFrom` at 20 and no sway from the
        // noise, the bed reaches its full 9 m depth 90 m from the road.
        height = Lerp(height, -SeaDepth, Ease(-0.4f * ShoreWidth, ShoreWidth, seaward - _shape.SeaFrom));
    }
    return _waterLine + height;
}

std::vector<Ground::Patch> Ground::Patches() const {
    std::vector<Patch> patches;
    for (int firstRow = 0; firstRow + 1 < _rows; firstRow += PatchCells) {
        for (int firstColumn = 0; firstColumn + 1 < _columns; firstColumn += PatchCells) {
            Patch patch;
            for (int row = firstRow; row < std::min(firstRow + PatchCells, _rows - 1); ++row)
                for (int column = firstColumn; column < std::min(firstColumn + PatchCells, _columns - 1); ++column)
                    AddCell(patch, column, row);
            if (!patch.empty()) patches.push_back(std::move(patch));
        }
    }
    return patches;
}

void Ground::AddCell(Patch& into, int column, int row) const {
    const auto node = [&](int right, int ahead) { return &_nodes[size_t((row + ahead) * _columns + column + right)]; };
    const Node* corners[] = {node(0, 0), node(0, 1), node(1, 1), node(1, 0)};
    // Compares opposite corners, which are two apart in the clockwise list.
    const auto rise = [&](int from) { return std::abs(corners[from]->Position.y - corners[from + 2]->Position.y); };

    // Splitting along the more level diagonal keeps ridges and shores from looking like saw teeth.
    const int first = rise(0) < rise(1) ? 0 : 1;
    // The two triangles start at opposite ends of the chosen diagonal: 0, 1, 2 and 2, 3, 0, or 1,
    // 2, 3 and 3, 0, 1. Both stay clockwise.
    for (const int start : {first, first + 2}) {
        const Node& a = *corners[start];
        const Node& b = *corners[(start + 1) % 4];
        const Node& c = *corners[(start + 2) % 4];
        const float roadDistance = std::min({a.RoadDistance, b.RoadDistance, c.RoadDistance});
        if (roadDistance <= Reach) into.push_back({{a.Position, b.Position, c.Position}, roadDistance});
    }
}

}  // namespace engine
