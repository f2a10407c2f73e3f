#pragma once

#include <memory>
#include <span>

#include "engine/navigation/Navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

template <class T>
class Type;

/// Who is to walk on a navigation mesh.
struct NavigationAgent {
    float Radius = 0.5f;      ///< m kept from walls and edges
    float Height = 2;         ///< m of headroom needed
    float StepHeight = 0.4f;  ///< m
    float SlopeLimit = 45;    ///< degrees

    static void Describe(Type<NavigationAgent>& type);
};

/// One triangle of the ground or of an obstacle, in world space, facing outward.
struct NavigationTriangle {
    std::array<Vector3, 3> Corners;
    int Area = 0;
};

/// The walkable part of some geometry, as polygons that can be searched.
class NavigationMesh {
public:
    /// None if there is nowhere to stand.
    static std::unique_ptr<NavigationMesh> Build(std::span<const NavigationTriangle> triangles,
                                                 const NavigationAgent& agent);

    std::optional<Vector3> Sample(Vector3 position, float maxDistance, const NavigationFilter& filter) const;
    NavigationPath FindPath(Vector3 from, Vector3 to, const NavigationFilter& filter) const;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    NavigationMesh();

    Owned<dtNavMesh> _mesh;
    Owned<dtNavMeshQuery> _query;
    float _reach = 0;      ///< m from the mesh at which the end of a path still counts as on it
    float _tolerance = 0;  ///< m by which the mesh may lie off the true ground
};

}  // namespace engine
