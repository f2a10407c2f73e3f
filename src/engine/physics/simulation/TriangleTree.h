#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/simulation/Triangle.h"
#include "engine/physics/simulation/Visitor.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine::simulation {

/// A triangle mesh that finds the triangles near a place quickly.
class TriangleTree {
public:
    /// Needs at least one triangle.
    TriangleTree(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
    ~TriangleTree();

    void ForEachIn(const Box& region, Visitor<const Triangle&> visit) const;
    /// The triangles that `region` may meet as it moves.
    void ForEachAlong(const Box& region, Vector3 motion, Visitor<const Triangle&> visit) const;

private:
    std::vector<Vector3> _vertices;
    std::vector<uint32_t> _indices;
    std::unique_ptr<btTriangleIndexVertexArray> _arrays;
    std::unique_ptr<btBvhTriangleMeshShape> _shape;
};

}  // namespace engine::simulation
