#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <span>

#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace engine {

struct MeshData;

/// A tree of boxes round a mesh's triangles, in the mesh's own space, so that a line is tested only against the
/// triangles that lie near it rather than against all of them.
class MeshTree {
public:
    /// A triangle that a line meets.
    struct Meeting {
        float Distance = 0;       ///< along the line, in the units of its direction
        uint32_t FirstIndex = 0;  ///< of the triangle's three in the mesh's index list
    };
    /// Whether a meeting counts; one that does not is looked past.
    using Counts = std::function<bool(const Meeting&)>;

    explicit MeshTree(const MeshData& data);

    /// Fits the boxes to vertices that have moved, where the triangles are the same.
    void Refit(const MeshData& data);

    /// The nearest triangle, from either face, that the line from `origin` along `direction` meets within `length`
    /// (in the units of `direction`) and that `counts` accepts.
    std::optional<Meeting> Nearest(const MeshData& data, Vector3 origin, Vector3 direction, float length,
                                   const Counts& counts = {}) const;

    /// Calls `visit` with the first index of each triangle whose box reaches into the convex volume that `planes`
    /// bound, each keeping the side that its normal points to, until it returns true; says whether it did.
    bool AnyWithin(std::span<const Plane> planes, const std::function<bool(uint32_t firstIndex)>& visit) const;

private:
    struct Node {
        Vector3 Low;
        Vector3 High;
        uint32_t Start = 0;  ///< a leaf's first entry in `_triangles`; an inner node's second child
        uint32_t Count = 0;  ///< of a leaf's triangles; 0 for an inner node, whose first child follows it
    };

    uint32_t Build(const MeshData& data, std::vector<Vector3>& middles, uint32_t begin, uint32_t end);
    void FitLeaf(const MeshData& data, Node& node) const;

    std::vector<Node> _nodes;          ///< each inner node before its children
    std::vector<uint32_t> _triangles;  ///< first indices, in the order of the leaves
};

}  // namespace engine
