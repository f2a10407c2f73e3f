#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshTree.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using MeshTreeTest = test::EngineTest;

/// Scattered triangles of all sizes, some lying flat on an axis' plane, some far from the rest, a few given twice.
MeshData Scattered(Random& random, int count) {
    MeshData data;
    for (int triangle = 0; triangle < count; ++triangle) {
        const Vector3 at = random.InsideUnitSphere() * (triangle % 50 == 0 ? 200.0f : 20.0f);
        const float size = triangle % 7 == 0 ? 15.0f : random.Range(0.05f, 2.0f);
        for (int corner = 0; corner < 3; ++corner) {
            Vector3 offset = random.InsideUnitSphere() * size;
            if (triangle % 5 == 0) offset.y = 0;
            data.Positions.push_back(at + offset);
            data.Indices.push_back(static_cast<uint32_t>(data.Positions.size() - 1));
        }
        if (triangle % 97 == 0) {
            for (int corner = 0; corner < 3; ++corner) data.Indices.push_back(data.Indices[data.Indices.size() - 3]);
        }
    }
    return data;
}

/// The nearest triangle that the line meets, from either face, found by trying each.
std::optional<float> TriedOneByOne(const MeshData& data, Vector3 origin, Vector3 direction, float length,
                                   const MeshTree::Counts& counts) {
    std::optional<float> nearest;
    for (uint32_t first = 0; first + 2 < data.Indices.size(); first += 3) {
        const Vector3 a = data.Positions[data.Indices[first]];
        const Vector3 b = data.Positions[data.Indices[first + 1]];
        const Vector3 c = data.Positions[data.Indices[first + 2]];
        // Where the line meets the triangle's plane, and whether that point lies on the triangle's side of each edge.
        const Vector3 normal = Cross(b - a, c - a);
        const float across = Dot(normal, direction);
        if (std::abs(across) < 1e-9f) continue;
        const float distance = Dot(normal, a - origin) / across;
        if (distance < 0 || distance > length || (nearest && distance > *nearest)) continue;
        const Vector3 point = origin + direction * distance;
        const auto inside = [&](Vector3 from, Vector3 to) { return Dot(Cross(to - from, point - from), normal) >= 0; };
        if (!inside(a, b) || !inside(b, c) || !inside(c, a)) continue;
        if (counts && !counts({distance, first})) continue;
        nearest = distance;
    }
    return nearest;
}

// Against every triangle tried in turn, for lines from inside and outside the cloud, along and across the axes,
// with a direction that is not of unit length (as in a scaled mesh's space), short and endless, and looking past
// some triangles.
TEST_F(MeshTreeTest, FindsTheNearestTriangleThatEachTryingWouldFind) {
    Random random(27);
    const MeshData data = Scattered(random, 3000);
    const MeshTree tree(data);
    const MeshTree::Counts everyThirdLookedPast = [](const MeshTree::Meeting& meeting) {
        return meeting.FirstIndex % 9 != 0;
    };
    int met = 0;
    for (int line = 0; line < 3000; ++line) {
        const Vector3 origin = random.InsideUnitSphere() * (line % 2 ? 25.0f : 80.0f);
        Vector3 direction = random.OnUnitSphere() * (line % 3 ? 1.0f : random.Range(0.2f, 5.0f));
        if (line % 11 == 0) direction = Vector3(0, 0, line % 22 ? 1.0f : -2.0f);
        const float length = line % 4 ? random.Range(1.0f, 120.0f) : Infinity;
        const MeshTree::Counts counts = line % 2 ? everyThirdLookedPast : MeshTree::Counts{};
        const std::optional<float> expected = TriedOneByOne(data, origin, direction, length, counts);
        const std::optional<MeshTree::Meeting> found = tree.Nearest(data, origin, direction, length, counts);
        ASSERT_EQ(found.has_value(), expected.has_value()) << "line " << line;
        if (!found) continue;
        ++met;
        EXPECT_NEAR(found->Distance, *expected, 1e-3f * std::max(1.0f, *expected)) << "line " << line;
        EXPECT_TRUE(!counts || counts(*found)) << "line " << line;
    }
    EXPECT_GT(met, 500);
    EXPECT_FALSE(MeshTree(MeshData{}).Nearest(MeshData{}, Vector3::Zero, Vector3::Forward, Infinity));
}

// The tree that a mesh keeps follows its vertices as they move and its triangles as they are replaced.
TEST_F(MeshTreeTest, AMeshsTreeFollowsItsEdits) {
    MeshData wall;
    wall.Positions = {{-1, -1, 10}, {1, -1, 10}, {-1, 1, 10}, {1, 1, 10}};
    wall.Indices = {0, 2, 1, 1, 2, 3};
    const Ref<Mesh> mesh = Mesh::Create(Owner::Application(), wall);
    const auto along = [&](Vector3 origin) {
        const auto met = mesh->Tree().Nearest(mesh->Data(), origin, Vector3::Forward, 100);
        return met ? std::optional(met->Distance) : std::nullopt;
    };
    EXPECT_EQ(along({0, 0, 0}), 10);

    std::vector<Vector3> moved = wall.Positions;
    for (Vector3& each : moved) each += Vector3(5, 0, 20);
    mesh->SetVertices(moved);
    EXPECT_EQ(along({0, 0, 0}), std::nullopt);
    EXPECT_EQ(along({5, 0, 0}), 30);

    MeshData further = wall;
    for (Vector3& each : further.Positions) each.z = 50;
    further.Indices = {0, 2, 1};
    mesh->SetData(further);
    EXPECT_EQ(along({0.5f, 0.5f, 0}), std::nullopt);
    EXPECT_EQ(along({-0.5f, -0.5f, 0}), 50);
}

}  // namespace
}  // namespace engine
