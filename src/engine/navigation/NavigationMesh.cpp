/*
 * Builds a walkable mesh from triangles with Recast and searches it with Detour. Building runs in
 * a fixed order: choose a grid, mark the cells an agent can stand on, trace them into polygons,
 * and load those into a single Detour tile. Each query first writes its area mask into the flags
 * of the polygons, then snaps its points to the mesh. Queries therefore change shared state
 * although they are const, and two must not run on one mesh at the same time.
 */
#include "engine/navigation/NavigationMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>

#include "engine/math/Bounds.h"

namespace engine {
namespace {

constexpr float CellHeight = 0.1f;
constexpr float MaxCellsPerSide = 1024;  ///< a larger world gets coarser cells
constexpr int CornersPerPolygon = 6;
constexpr int MaxPathPolygons = 1024;
constexpr int MaxSearchNodes = 4096;

// Detour filters by 16 flag bits, too few for 32 areas, so each polygon is flagged anew for a query's mask.
constexpr unsigned short Allowed = 1;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*release)(T*)) {
    // Recast and Detour objects have to go back through the libraries' own release functions, not
    // through delete.
    return {made, release};
}

/// Recast keeps area 0 for what cannot be walked on.
unsigned char StoredArea(int area) {
    // Area 0 is stored as 1 and area 31 as 32; Prepare takes the 1 off again.
    return static_cast<unsigned char>(Clamp(area, 0, NavigationFilter::AreaCount - 1) + 1);
}

// Needs at least one triangle, as the bounds start from its first corner; Build turns an empty
// list away before this.
rcConfig Configure(std::span<const NavigationTriangle> triangles, const NavigationAgent& agent) {
    Bounds bounds{triangles[0].Corners[0]};
    for (const NavigationTriangle& triangle : triangles) {
        for (const Vector3 corner : triangle.Corners) bounds.Encapsulate(corner);
    }
    rcConfig config{};
    // An agent of radius 0.5 gets cells of about 0.17 m, but a world 2048 m wide forces them up to
    // 2 m.
    config.cs =
        std::max({agent.Radius / 3, 0.05f, bounds.Size().x / MaxCellsPerSide, bounds.Size().z / MaxCellsPerSide});
    // Recast stores span heights in a limited number of steps, so a tall world gets higher cells.
    // The agent's height is counted because it is added to the top of the grid below.
    config.ch = std::max(CellHeight, (bounds.Size().y + agent.Height) / RC_SPAN_MAX_HEIGHT);
    config.walkableSlopeAngle = agent.SlopeLimit;
    // Headroom and radius round up and the climb rounds down, so rounding makes the demands
    // stricter, not looser. A default agent needs 20 cells of headroom and climbs 4. Recast
    // accepts no headroom below 3 cells.
    config.walkableHeight = std::max(3, CeilToInt(agent.Height / config.ch));
    config.walkableClimb = FloorToInt(agent.StepHeight / config.ch);
    config.walkableRadius = CeilToInt(agent.Radius / config.cs);
    for (int axis = 0; axis < 3; ++axis) {
        config.bmin[axis] = bounds.Min()[axis];
        config.bmax[axis] = bounds.Max()[axis] + (axis == 1 ? agent.Height : 0);
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

bool FindWalkableCells(rcContext& context, const rcConfig& config, std::span<const NavigationTriangle> triangles,
                       rcCompactHeightfield& walkable) {
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    // At a limit of 45 degrees a normal must have y of at least 0.707; undersides have a negative
    // y and fail as well.
    const float leastUp = std::cos(config.walkableSlopeAngle * Deg2Rad);
    for (const NavigationTriangle& triangle : triangles) {
        const auto& [a, b, c] = triangle.Corners;
        const bool isGround = Cross(b - a, c - a).Normalized().y >= leastUp;
        // Steep and downward triangles go in too, marked as not walkable, because they still block
        // the way and the headroom. Passing the address of x relies on x, y and z lying next to
        // each other.
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isGround ? StoredArea(triangle.Area) : RC_NULL_AREA, *solid,
                            config.walkableClimb);
    }
    // The first filter makes low obstacles walkable again, so it must come before the two that
    // rule spans out; run later, it could bring back a ledge.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    // Shrinking the walkable area by the radius lets the searches treat the agent as a point.
    return rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, walkable) &&
           rcErodeWalkableArea(&context, config.walkableRadius, walkable);
}

bool BuildPolygons(rcContext& context, const rcConfig& config, rcCompactHeightfield& walkable, rcPolyMesh& polygons,
                   rcPolyMeshDetail& detail) {
    // Isolated regions under 64 cells are dropped, and those under 400 are merged with a neighbour
    // where possible. With cells of 1/6 m, 64 of them cover about 1.8 square metres.
    constexpr int LeastRegionCells = 64;
    constexpr int MergedRegionCells = 400;
    constexpr float EdgeErrorCells = 1.3f;
    constexpr int LongestEdgeCells = 80;
    constexpr float SampleCells = 6;
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    // Each step reads what the one before it made, so the chain stops at the first failure. The
    // contours are needed only in between and are released on return.
    return rcBuildDistanceField(&context, walkable) &&
           rcBuildRegions(&context, walkable, 0, LeastRegionCells, MergedRegionCells) &&
           rcBuildContours(&context, walkable, EdgeErrorCells, LongestEdgeCells, *contours) &&
           rcBuildPolyMesh(&context, *contours, CornersPerPolygon, polygons) &&
           rcBuildPolyMeshDetail(&context, polygons, walkable, config.cs * SampleCells, config.ch, detail);
}

bool Load(dtNavMesh& mesh, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const NavigationAgent& agent) {
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.detailMeshes = detail.meshes;
    source.detailVerts = detail.verts;
    source.detailVertsCount = detail.nverts;
    source.detailTris = detail.tris;
    source.detailTriCount = detail.ntris;
    source.walkableHeight = agent.Height;
    source.walkableRadius = agent.Radius;
    source.cs = polygons.cs;
    source.ch = polygons.ch;
    source.buildBvTree = true;
    rcVcopy(source.bmin, polygons.bmin);
    rcVcopy(source.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // This also fails when there are no polygons, which is how ground with nowhere to stand ends
    // up without a mesh.
    if (!dtCreateNavMeshData(&source, &data, &size)) return false;
    // With this flag the mesh takes over the data once init succeeds; after a failure it is still
    // ours to free.
    if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
    dtFree(data);
    return false;
}

dtQueryFilter Prepare(const dtNavMesh& mesh, const NavigationFilter& filter) {
    const dtMeshTile& tile = *mesh.getTile(0);
    for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
        // A polygon of area 3 is stored as 4, so the mask is shifted by 3 and its lowest bit
        // decides. Detour's default filter passes over polygons whose flags are 0.
        polygon.flags = filter.AreaMask >> (polygon.getArea() - 1) & Allowed;
    }
    dtQueryFilter prepared;
    for (int area = 0; area < NavigationFilter::AreaCount; ++area) {
        prepared.setAreaCost(StoredArea(area), filter.AreaCosts[area]);
    }
    return prepared;
}

// A point snapped to the mesh; polygon 0 is Detour's reference to nothing.
struct Place {
    dtPolyRef Polygon = 0;
    Vector3 Point;
};

std::optional<Place> Nearest(const dtNavMeshQuery& query, Vector3 position, float reach, const dtQueryFilter& filter) {
    // The cap keeps an infinite reach from putting infinities into the search box.
    const Vector3 extents = Vector3::One * std::min(reach, 1e6f);
    Place place;
    query.findNearestPoly(&position.x, &extents.x, &filter, &place.Polygon, &place.Point.x);
    // The search covers a box, whose corners for a reach of 2 m are about 3.46 m away, so the true
    // distance is tested here.
    return place.Polygon && Distance(place.Point, position) <= reach ? std::optional(place) : std::nullopt;
}

}  // namespace

// Both are empty until Build loads them. The query keeps a plain pointer to the mesh, so it is
// declared after it and thereby destroyed first.
NavigationMesh::NavigationMesh()
    : _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {}

std::unique_ptr<NavigationMesh> NavigationMesh::Build(std::span<const NavigationTriangle> triangles,
                                                      const NavigationAgent& agent) {
    if (triangles.empty()) return nullptr;

    rcContext context(false);
    const rcConfig config = Configure(triangles, agent);
    const auto walkable = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    std::unique_ptr<NavigationMesh> result(new NavigationMesh());
    result->_reach = agent.Height;
    // Cells of 0.1 m give a tolerance of 0.2 m.
    result->_tolerance = 2 * config.ch;

    const bool built = FindWalkableCells(context, config, triangles, *walkable) &&
                       BuildPolygons(context, config, *walkable, *polygons, *detail) &&
                       Load(*result->_mesh, *polygons, *detail, agent) &&
                       dtStatusSucceed(result->_query->init(result->_mesh.get(), MaxSearchNodes));
    return built ? std::move(result) : nullptr;
}

std::optional<Vector3> NavigationMesh::Sample(Vector3 position, float maxDistance,
                                              const NavigationFilter& filter) const {
    // A distance of 0 would miss even a point on the ground, since the mesh only approximates it;
    // the result may therefore be up to the tolerance away.
    const auto place = Nearest(*_query, position, std::max(maxDistance, _tolerance), Prepare(*_mesh, filter));
    return place ? std::optional(place->Point) : std::nullopt;
}

NavigationPath NavigationMesh::FindPath(Vector3 from, Vector3 to, const NavigationFilter& filter) const {
    const dtQueryFilter prepared = Prepare(*_mesh, filter);
    const auto start = Nearest(*_query, from, _reach, prepared);
    const auto goal = Nearest(*_query, to, _reach, prepared);
    if (!start || !goal) return {};

    std::vector<dtPolyRef> corridor(MaxPathPolygons);
    int length = 0;
    // If the goal cannot be reached, the corridor leads to the polygon found nearest to it. The
    // status is not needed, as a length of 0 tells of failure.
    _query->findPath(start->Polygon, goal->Polygon, &start->Point.x, &goal->Point.x, &prepared, corridor.data(),
                     &length, MaxPathPolygons);
    if (length == 0) return {};

    const bool arrives = corridor[length - 1] == goal->Polygon;
    NavigationPath path{arrives ? NavigationPath::State::Complete : NavigationPath::State::Partial,
                        std::vector<Vector3>(length + 2)};
    int corners = 0;
    // Detour writes the corners straight into the vector as rows of three floats, and the resize
    // drops the unused ones. It moves the goal onto the corridor's last polygon, so a partial path
    // ends there.
    _query->findStraightPath(&start->Point.x, &goal->Point.x, corridor.data(), length, &path.Corners[0].x, nullptr,
                             nullptr, &corners, length + 2);
    path.Corners.resize(corners);
    return path;
}

}  // namespace engine
