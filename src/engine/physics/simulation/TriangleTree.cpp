/*
 * Keeps a triangle mesh in a Bullet bounding volume tree and hands the triangles near a box,
 * resting or moving, to a visitor. The constructor takes over the vertices and indices, and
 * Bullet's array object only points into them, so neither vector may be resized or reassigned
 * while the tree lives. Both searches run through a forwarder that turns Bullet's triangle numbers
 * back into corners. They compare boxes only, so a visitor may get triangles that the region
 * doesn't touch.
 */
#include "engine/physics/simulation/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/simulation/BulletMath.h"

namespace engine::simulation {
namespace {

/// Shorter moves are found faster by the box around them than by a cast through the tree.
constexpr float ShortMotion = 3;

struct Forwarder final : btNodeOverlapCallback {
    Forwarder(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
              Visitor<const Triangle&> visit)
        : Vertices(vertices), Indices(indices), Visit(visit) {}

    // Triangle 2 has its corners at indices 6, 7 and 8. The triangle passed on is a temporary, so
    // a visitor that wants to keep it must copy it.
    void processNode(int, int triangle) override {
        const uint32_t* corner = &Indices[3 * static_cast<size_t>(triangle)];
        Visit({{Vertices[corner[0]], Vertices[corner[1]], Vertices[corner[2]]}});
    }

    const std::vector<Vector3>& Vertices;
    const std::vector<uint32_t>& Indices;
    Visitor<const Triangle&> Visit;
};

}  // namespace

// Needs at least one triangle, as the first index and the first vertex are read unconditionally.
TriangleTree::TriangleTree(std::vector<Vector3> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    _arrays = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(_indices.size() / 3), reinterpret_cast<int*>(_indices.data()), 3 * sizeof(uint32_t),
        static_cast<int>(_vertices.size()), &_vertices[0].x, sizeof(Vector3));
    // Bullet would otherwise find the bounds by a search through every triangle for each of the six directions.
    Vector3 low = _vertices[_indices[0]], high = low;
    for (const uint32_t index : _indices) {
        low = Min(low, _vertices[index]);
        high = Max(high, _vertices[index]);
    }
    // Must come before the shape is built, since its constructor looks for these bounds.
    _arrays->setPremadeAabb(ToBullet(low), ToBullet(high));
    _shape = std::make_unique<btBvhTriangleMeshShape>(_arrays.get(), true);
    _shape->getOptimizedBvh()->setTraversalMode(btQuantizedBvh::TRAVERSAL_STACKLESS);
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::ForEachIn(const Box& region, Visitor<const Triangle&> visit) const {
    Forwarder forwarder(_vertices, _indices, visit);
    _shape->getOptimizedBvh()->reportAabbOverlappingNodex(&forwarder, ToBullet(region.Low), ToBullet(region.High));
}

void TriangleTree::ForEachAlong(const Box& region, Vector3 motion, Visitor<const Triangle&> visit) const {
    // A motion of length 2 gives 4 < 9 and takes the box; one of length 5 gives 25 and is cast.
    if (motion.LengthSquared() < ShortMotion * ShortMotion) return ForEachIn(region.Swept(motion), visit);

    Forwarder forwarder(_vertices, _indices, visit);
    // The cast follows the region's centre, so the box is given relative to it, from minus to plus
    // its half size.
    _shape->getOptimizedBvh()->reportBoxCastOverlappingNodex(&forwarder, ToBullet(region.Center()),
                                                             ToBullet(region.Center() + motion),
                                                             ToBullet(-region.Extents()), ToBullet(region.Extents()));
}

}  // namespace engine::simulation
