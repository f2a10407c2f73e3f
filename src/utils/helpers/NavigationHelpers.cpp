/*
 * Picks random points on the navigation mesh, if wanted by the length of the path to them, and
 * measures and draws paths. The RandomNavMeshLocation overloads turn a sphere or box into a
 * PointSource and pass it to Sample, or to SampleByPath when path lengths matter. SampleByPath
 * gets its candidates from Sample and measures them with GetPathLength. A caller can't tell the
 * zero vector of a failed search from a point found at the world's origin.
 */
#include "utils/helpers/NavigationHelpers.h"

#include "engine/math/Random.h"
#include "engine/render/DebugDraw.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions {

using namespace engine;

namespace {

using PointSource = std::function<Vector3()>;

// The source keeps copies of its arguments, so it may outlive them, and draws a new point at each
// call.
PointSource InSphere(Vector3 center, float radius) {
    return [=] { return center + Service<Random>().InsideUnitSphere() * radius; };
}

PointSource InBox(Bounds box) {
    return [=] {
        Vector3 point = box.Center;
        // Extents are half sizes: a center of 10 with an extent of 2 gives 8 to 12 on that axis.
        for (int axis = 0; axis < 3; ++axis)
            point[axis] += Service<Random>().Range(-box.Extents[axis], box.Extents[axis]);
        return point;
    };
}

Vector3 WorldCenter(const SphereCollider& sphere) {
    // The collider's center is relative to its transform, while the mesh is searched in world
    // space.
    return sphere.GetTransform().TransformPoint(sphere.Center());
}

std::optional<Vector3> Sample(const PointSource& source, const NavigationFilter& filter, int maxIterations) {
    for (int attempt = 0; attempt < maxIterations; ++attempt) {
        // The attempt number doubles as the search distance, so the first attempt allows 0 and the
        // tenth 9. A high limit therefore also lets in points well outside the sphere or box.
        if (const auto position = Navigation::SamplePosition(source(), static_cast<float>(attempt), filter))
            return position;
    }
    return std::nullopt;
}

// The limit applies to the passes and again to the samples within each: with 10, up to 100 samples
// and 10 path calculations.
Vector3 SampleByPath(const PointSource& source, Vector3 origin, float maxLength, float minLength,
                     const NavigationFilter& filter, int maxIterations) {
    for (int pass = 0; pass < maxIterations; ++pass) {
        const std::optional<Vector3> position = Sample(source, filter, maxIterations);
        if (!position) continue;
        const float length = GetPathLength(Navigation::CalculatePath(origin, *position, filter));
        // A minimum above 0 also turns down points without a valid path, since their length is
        // given as 0.
        if (minLength <= length && length < maxLength) return *position;
    }
    return Vector3::Zero;
}

}  // namespace

float GetPathLength(const NavigationPath& path) {
    if (path.Status == NavigationPath::State::Invalid) return 0;
    float length = 0;
    // Corners (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7. Fewer than two corners give 0.
    for (std::size_t i = 1; i < path.Corners.size(); ++i) length += Distance(path.Corners[i - 1], path.Corners[i]);
    return length;
}

void DebugDrawPath(std::span<const Vector3> path, Color color) {
    for (std::size_t i = 1; i < path.size(); ++i) DebugDraw::Line(path[i - 1], path[i], color);
}

Vector3 RandomNavMeshLocation(Vector3 originPosition, float radius, const NavigationFilter& filter, int maxIterations) {
    return Sample(InSphere(originPosition, radius), filter, maxIterations).value_or(Vector3::Zero);
}

Vector3 RandomNavMeshLocation(const SphereCollider& sphereCollider, const NavigationFilter& filter, int maxIterations) {
    return RandomNavMeshLocation(WorldCenter(sphereCollider), sphereCollider.Radius(), filter, maxIterations);
}

// A sphere passed as a plain Collider lands here and is sampled by its bounding box, corners
// included.
Vector3 RandomNavMeshLocation(const Collider& boundsCollider, const NavigationFilter& filter, int maxIterations) {
    return Sample(InBox(boundsCollider.WorldBounds()), filter, maxIterations).value_or(Vector3::Zero);
}

// The origin is both the center of the sphere and the start of the measured path.
Vector3 RandomNavMeshLocation(Vector3 originPosition, float radius, float maxPathLength, float minPathLength,
                              const NavigationFilter& filter, int maxIterations) {
    return SampleByPath(InSphere(originPosition, radius), originPosition, maxPathLength, minPathLength, filter,
                        maxIterations);
}

Vector3 RandomNavMeshLocation(const SphereCollider& sphereCollider, float maxPathLength, float minPathLength,
                              const NavigationFilter& filter, int maxIterations) {
    return RandomNavMeshLocation(WorldCenter(sphereCollider), sphereCollider.Radius(), maxPathLength, minPathLength,
                                 filter, maxIterations);
}

Vector3 RandomNavMeshLocation(const Collider& boundsCollider, Vector3 originPosition, float maxPathLength,
                              float minPathLength, const NavigationFilter& filter, int maxIterations) {
    return SampleByPath(InBox(boundsCollider.WorldBounds()), originPosition, maxPathLength, minPathLength, filter,
                        maxIterations);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::HelpersAndExtensions
