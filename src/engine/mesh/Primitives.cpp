/*
 * Makes a mesh for a shape's name by filling a local builder. Round shapes are outlines of radius
 * and height that one routine turns about the y axis, while flat ones are added as single faces. A
 * name that matches nothing leaves the builder empty, and that is what yields no mesh.
 */
#include "engine/mesh/Primitives.h"

#include "engine/mesh/MeshBuilder.h"

namespace engine {
namespace {

constexpr uint32_t Sides = 24;
constexpr int RingsInHemisphere = 6;

/// A point of an outline to be turned about the y axis; x is the distance from the axis.
struct OutlinePoint {
    Vector2 Position;
    Vector2 Normal;
};

/// The outline runs from bottom to top.
void AddLathe(MeshBuilder& builder, const std::vector<OutlinePoint>& outline) {
    for (size_t ring = 0; ring < outline.size(); ++ring) {
        const auto [position, normal] = outline[ring];
        // The last side repeats the position of the first, but with u = 1 instead of 0, so each
        // ring has 25 vertices and the texture closes without running backwards.
        for (uint32_t side = 0; side <= Sides; ++side) {
            const Vector2 uv(static_cast<float>(side) / Sides, 1 - static_cast<float>(ring) / (outline.size() - 1));
            const Vector3 out(std::cos(uv.x * 2 * Pi), 0, std::sin(uv.x * 2 * Pi));
            const uint32_t vertex = builder.AddVertex((out * position.x).WithY(position.y),
                                                      (out * normal.x).WithY(normal.y).Normalized(), uv);
            if (ring == 0 || side == 0) continue;
            // This counts on vertices being numbered in the order they are added: one ring back is
            // 25 vertices back.
            const uint32_t below = vertex - Sides - 1;
            // Where a ring has shrunk to a point, two corners of one triangle would coincide, so
            // only the other one is added.
            if (position.x > 0) builder.AddTriangle(below - 1, vertex - 1, vertex);
            if (outline[ring - 1].Position.x > 0) builder.AddTriangle(below - 1, vertex, below);
        }
    }
}

/// Two hemispheres whose centres lie `halfGap` above and below the origin.
std::vector<OutlinePoint> RoundOutline(float halfGap) {
    std::vector<OutlinePoint> outline;
    for (int ring = -RingsInHemisphere; ring <= RingsInHemisphere; ++ring) {
        const float latitude = Pi / 2 * ring / RingsInHemisphere;
        // The cosine of a rounded Pi / 2 need not be exactly 0, and AddLathe knows a pole by its
        // radius of exactly 0.
        const Vector2 normal(std::abs(ring) == RingsInHemisphere ? 0 : std::cos(latitude), std::sin(latitude));
        if (ring <= 0) outline.push_back({normal / 2 - Vector2(0, halfGap), normal});
        // With a gap the equator is added twice, once for each hemisphere, and the wall spans the
        // two: 14 points for the capsule, 13 for the sphere.
        if (ring > 0 || (ring == 0 && halfGap > 0)) outline.push_back({normal / 2 + Vector2(0, halfGap), normal});
    }
    return outline;
}

void AddTapered(MeshBuilder& builder, float topRadius) {
    // At right angles to the side, which runs by (topRadius - 0.5, 1); for a cone this is (1,
    // 0.5), and AddLathe normalizes it.
    const Vector2 slope(1, 0.5f - topRadius);
    // Base, side and top share no vertices, so each keeps its own normals and the rims stay sharp.
    AddLathe(builder, {{{0, -0.5f}, Vector2::Down}, {{0.5f, -0.5f}, Vector2::Down}});
    AddLathe(builder, {{{0.5f, -0.5f}, slope}, {{topRadius, 0.5f}, slope}});
    if (topRadius > 0) AddLathe(builder, {{{topRadius, 0.5f}, Vector2::Up}, {{0, 0.5f}, Vector2::Up}});
}

void AddSquare(MeshBuilder& builder, Vector3 up) {
    const Vector3 right = Vector3::Right;
    builder.AddFace((-right - up) / 2, (up - right) / 2, (right + up) / 2, (right - up) / 2);
}

}  // namespace

std::optional<MeshData> BuildPrimitive(std::string_view name) {
    MeshBuilder builder;
    if (name == "cube") builder.AddBox(Vector3::Zero, Vector3::One);
    if (name == "sphere") AddLathe(builder, RoundOutline(0));
    if (name == "capsule") AddLathe(builder, RoundOutline(0.5f));
    if (name == "cylinder") AddTapered(builder, 0.5f);
    if (name == "cone") AddTapered(builder, 0);
    if (name == "plane") AddSquare(builder, Vector3::Forward);
    if (name == "quad") AddSquare(builder, Vector3::Up);
    if (builder.IsEmpty()) return std::nullopt;
    return builder.Build();
}

}  // namespace engine
