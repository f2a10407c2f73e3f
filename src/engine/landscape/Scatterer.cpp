#include "engine/landscape/Scatterer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/math/Noise.h"
#include "engine/mesh/Mesh.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr float Hectare = 10000;       // square metres
constexpr float GroveSize = 75;        // m
constexpr float ClaimSquareSize = 24;  // m

}  // namespace

Scatterer::Scatterer(const Ground& ground, std::span<const Ground::Patch> patches, bool hasWater, uint32_t seed)
    : _ground(ground), _patches(patches), _hasWater(hasWater), _random(seed) {}

std::vector<ScatteredThing> Scatterer::Scatter(const ScatterRule& rule) {
    _groveOrigin = _random.InsideUnitCircle() * 100;
    std::vector<ScatteredThing> things;
    for (const Ground::Patch& patch : _patches) {
        for (const Ground::Triangle& triangle : patch) {
            const int count = CountFor(triangle, rule);
            if ((_tries += std::size_t(count)) > LoadBudget::MostScatterTries) {
                throw std::length_error(fmt::format(
                    "the scatter rules would try more than {} places on this landscape; they need lower densities",
                    LoadBudget::MostScatterTries));
            }
            for (int left = count; left > 0; --left)
                if (const auto thing = TryPlace(triangle, rule)) things.push_back(*thing);
        }
    }
    return things;
}

int Scatterer::CountFor(const Ground::Triangle& triangle, const ScatterRule& rule) {
    const float farthest = triangle.RoadDistance + 2 * Ground::CellSize;
    if (triangle.RoadDistance > rule.Distance.y + rule.Radius * rule.Scale.y || farthest < rule.Distance.x) return 0;

    float expected = rule.Density * triangle.Area().y / Hectare;
    if (rule.Clumping > 0) {
        const Vector2 place = triangle.Centre().XZ() / GroveSize + _groveOrigin;
        expected *= Lerp(1, 2.4f * InverseLerp(0.47f, 0.6f, PerlinNoise(place.x, place.y)), rule.Clumping);
    }
    return FloorToInt(expected + _random.Value());
}

std::optional<ScatteredThing> Scatterer::TryPlace(const Ground::Triangle& triangle, const ScatterRule& rule) {
    const Vector3 onEdge = Lerp(triangle.Corners[1], triangle.Corners[2], _random.Value());
    Vector3 position = Lerp(triangle.Corners[0], onEdge, std::sqrt(_random.Value()));
    const float height = position.y - _ground.WaterLine();
    const bool floats = _hasWater && height < 0;
    if (height < rule.Height.x || height > rule.Height.y) return std::nullopt;
    if (!floats && Angle(triangle.Area(), Vector3::Up) > rule.MaxSlope) return std::nullopt;

    const float scale = _random.Range(rule.Scale.x, rule.Scale.y);
    const float radius = rule.Radius * scale;
    const RoadField::Edge edge = _ground.Field().NearestEdge(position.XZ());
    const float freeGround = edge.Distance - radius;
    if (freeGround < rule.Distance.x || freeGround > rule.Distance.y) return std::nullopt;
    if (!Claim({position.XZ(), radius})) return std::nullopt;

    if (floats) position.y = _ground.WaterLine();
    const Quaternion rotation = Quaternion::FromEuler(0, YawFor(rule.Facing, edge.Heading), 0);
    const size_t kind = _random.Index(rule.Models.size());
    const Ref<Mesh> model = rule.Models[kind];
    if (!model) return std::nullopt;  // its file could not be read, and said so
    return ScatteredThing{model, kind, Matrix4::FromTRS(position, rotation, Vector3::One * scale),
                          rule.Tints.empty() ? Color::White : rule.Tints[_random.Index(rule.Tints.size())], rule.Range};
}

float Scatterer::YawFor(ScatterFacing facing, float roadHeading) {
    switch (facing) {
        case ScatterFacing::Road: return roadHeading;
        case ScatterFacing::Driver: return roadHeading + 180;
        case ScatterFacing::Grid: return 90 * float(_random.Range(0, 4));
        case ScatterFacing::Random: break;
    }
    return _random.Range(0.0f, 360.0f);
}

bool Scatterer::Claim(const Footprint& footprint) {
    std::vector<uint64_t> squares;
    const Vector2 low = (footprint.Place - Vector2::One * footprint.Radius) / ClaimSquareSize;
    const Vector2 high = (footprint.Place + Vector2::One * footprint.Radius) / ClaimSquareSize;
    for (int x = FloorToInt(low.x); x <= FloorToInt(high.x); ++x)
        for (int y = FloorToInt(low.y); y <= FloorToInt(high.y); ++y)
            squares.push_back(uint64_t(x) << 32 | uint32_t(y));

    const auto overlaps = [&](const Footprint& other) {
        return Distance(other.Place, footprint.Place) < other.Radius + footprint.Radius;
    };
    if (std::ranges::any_of(squares, [&](uint64_t square) { return std::ranges::any_of(_claims[square], overlaps); }))
        return false;
    for (const uint64_t square : squares) _claims[square].push_back(footprint);
    return true;
}

}  // namespace engine
