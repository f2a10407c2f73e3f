/*
 * Builds a binary tree of boxes over a mesh's triangles and walks it with a small stack to answer
 * line and volume queries. Nodes lie in one array with a first child right after its parent, so an
 * inner node stores only where its second child is; Build sets up that order, and Refit, Nearest
 * and AnyWithin depend on it. The tree holds no vertices: Refit and Nearest read them from the
 * mesh data passed in, which must have the triangles the tree was built from, and Refit must
 * follow a move before the next query.
 */
#include "engine/mesh/MeshTree.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/mesh/MeshData.h"

namespace engine {
namespace {

constexpr uint32_t LeafSize = 4;  // triangles: fewer boxes to test than triangles saved beyond this
constexpr int Deepest = 64;       // levels: a tree halved at each level is far shallower

/// How far along the line (in the units of its direction) it meets the triangle, from either face.
std::optional<float> Meets(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 across = Cross(direction, ac);
    const float determinant = Dot(ab, across);
    if (std::abs(determinant) < 1e-12f) return std::nullopt;  // the line runs along the triangle's plane
    // The determinant is negative for one of the two faces; dividing by it with its sign makes the
    // tests below fit both.
    const float inverse = 1 / determinant;
    const Vector3 fromA = origin - a;
    // u and v are the weights of b and c at the meeting point, a + u * ab + v * ac, which is
    // inside where neither is negative and their sum is at most 1. For a (0, 0, 0), b (1, 0, 0), c
    // (0, 1, 0) and a line from (0.25, 0.25, -2) along (0, 0, 1), both are 0.25 and the distance
    // is 2.
    const float u = Dot(fromA, across) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const Vector3 up = Cross(fromA, ab);
    const float v = Dot(direction, up) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = Dot(ac, up) * inverse;
    if (distance < 0) return std::nullopt;
    return distance;
}

/// Where the line enters the box, if it passes through it before `length`.
std::optional<float> Enters(Vector3 origin, Vector3 direction, Vector3 low, Vector3 high, float length) {
    // The stretch of line still inside the box, narrowed axis by axis. Starting at 0 means that a
    // line which begins inside enters at 0.
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = origin[axis];
        const float step = direction[axis];
        if (std::abs(step) < 1e-12f) {
            // A line that hardly moves along this axis never crosses its two sides, so it has to
            // start between them; this also avoids dividing by nearly zero.
            if (start < low[axis] || start > high[axis]) return std::nullopt;
            continue;
        }
        float near = (low[axis] - start) / step;
        float far = (high[axis] - start) / step;
        // Going backwards meets the high side first: from 5 with step -1, sides 2 and 4 give 3 and
        // 1, which are swapped.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

Vector3 Corner(const MeshData& data, uint32_t firstIndex, int corner) {
    return data.Positions[data.Indices[firstIndex + corner]];
}

}  // namespace

MeshTree::MeshTree(const MeshData& data) {
    const uint32_t count = static_cast<uint32_t>(data.Indices.size() / 3);
    _triangles.resize(count);
    std::vector<Vector3> middles(count);
    for (uint32_t triangle = 0; triangle < count; ++triangle) {
        _triangles[triangle] = 3 * triangle;
        middles[triangle] =
            (Corner(data, 3 * triangle, 0) + Corner(data, 3 * triangle, 1) + Corner(data, 3 * triangle, 2)) / 3;
    }
    // An estimate, not a limit: 10 triangles reserve 5 nodes, but can split into 7.
    _nodes.reserve(count > 0 ? 2 * (count / LeafSize) + 1 : 0);
    if (count > 0) Build(data, middles, 0, count);
}

// Makes the node for triangles begin to end, which must not be empty, and returns its index.
// _triangles and middles are reordered together, so that an entry in one always matches the same
// entry in the other.
uint32_t MeshTree::Build(const MeshData& data, std::vector<Vector3>& middles, uint32_t begin, uint32_t end) {
    // Kept as an index, since the calls below add nodes and may move the array, leaving a
    // reference dangling.
    const uint32_t at = static_cast<uint32_t>(_nodes.size());
    _nodes.emplace_back();
    Vector3 low = middles[begin];
    Vector3 high = low;
    for (uint32_t each = begin; each < end; ++each) {
        low = Min(low, middles[each]);
        high = Max(high, middles[each]);
    }
    const Vector3 spread = high - low;
    // Triangles that share one middle cannot be told apart by any axis, so they stay in one leaf,
    // even if there are more than LeafSize.
    if (end - begin <= LeafSize || std::max({spread.x, spread.y, spread.z}) <= 0) {
        _nodes[at].Start = begin;
        _nodes[at].Count = end - begin;
        FitLeaf(data, _nodes[at]);
        return at;
    }

    // Halved at the middle triangle along the axis that their middles spread furthest on.
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    std::vector<uint32_t> order(end - begin);
    for (uint32_t each = 0; each < order.size(); ++each) order[each] = begin + each;
    const auto half = order.begin() + order.size() / 2;
    // Puts the smaller middles before the half and the larger after it without sorting fully,
    // which is all a split needs.
    std::ranges::nth_element(order, half, {}, [&](uint32_t each) { return middles[each][axis]; });
    // Reordered through copies, because writing in place would overwrite entries that are still to
    // be read.
    std::vector<uint32_t> triangles(order.size());
    std::vector<Vector3> placed(order.size());
    for (uint32_t each = 0; each < order.size(); ++each) {
        triangles[each] = _triangles[order[each]];
        placed[each] = middles[order[each]];
    }
    std::ranges::copy(triangles, _triangles.begin() + begin);
    std::ranges::copy(placed, middles.begin() + begin);

    // Entries 8 to 12, for instance, split at 10 into two and three triangles, so neither side is
    // ever empty.
    const uint32_t split = begin + static_cast<uint32_t>(order.size() / 2);
    // Must be built before the second child, so that it lands at at + 1, where the queries look
    // for it.
    const uint32_t first = Build(data, middles, begin, split);
    const uint32_t second = Build(data, middles, split, end);
    // Count stays 0, which marks this as an inner node.
    _nodes[at].Start = second;
    _nodes[at].Low = Min(_nodes[first].Low, _nodes[second].Low);
    _nodes[at].High = Max(_nodes[first].High, _nodes[second].High);
    return at;
}

void MeshTree::FitLeaf(const MeshData& data, Node& node) const {
    node.Low = Corner(data, _triangles[node.Start], 0);
    node.High = node.Low;
    for (uint32_t each = node.Start; each < node.Start + node.Count; ++each) {
        for (int corner = 0; corner < 3; ++corner) {
            node.Low = Min(node.Low, Corner(data, _triangles[each], corner));
            node.High = Max(node.High, Corner(data, _triangles[each], corner));
        }
    }
    // A line that meets a triangle at its edge must not miss the box for a rounding.
    const Vector3 slack = (node.High - node.Low) * 1e-4f + Vector3::One * 1e-5f;
    node.Low = node.Low - slack;
    node.High = node.High + slack;
}

// Keeps the splits as they were built. Boxes may overlap more after large moves, which costs extra
// tests but loses no triangle.
void MeshTree::Refit(const MeshData& data) {
    // Children come after their parent, so going backwards fits both children before the parent.
    for (size_t at = _nodes.size(); at-- > 0;) {
        Node& node = _nodes[at];
        if (node.Count > 0) {
            FitLeaf(data, node);
            continue;
        }
        node.Low = Min(_nodes[at + 1].Low, _nodes[node.Start].Low);
        node.High = Max(_nodes[at + 1].High, _nodes[node.Start].High);
    }
}

std::optional<MeshTree::Meeting> MeshTree::Nearest(const MeshData& data, Vector3 origin, Vector3 direction,
                                                   float length, const Counts& counts) const {
    std::optional<Meeting> nearest;
    if (_nodes.empty()) return nearest;
    const auto reach = [&] { return nearest ? nearest->Distance : length; };

    // The nearer child first, so that what it meets cuts off more of the further one.
    std::array<uint32_t, Deepest> waiting{};
    // Each inner node taken off puts back at most two, so the stack grows by at most one a level.
    // Halving a 32-bit count gives some thirty levels, well within Deepest.
    int waitingCount = 0;
    waiting[waitingCount++] = 0;
    while (waitingCount > 0) {
        const Node& node = _nodes[waiting[--waitingCount]];
        // Tested again although it was tested before being pushed, as a nearer meeting may have
        // shortened the reach since.
        if (!Enters(origin, direction, node.Low, node.High, reach())) continue;
        if (node.Count > 0) {
            for (uint32_t each = node.Start; each < node.Start + node.Count; ++each) {
                const uint32_t first = _triangles[each];
                const std::optional<float> distance =
                    Meets(origin, direction, Corner(data, first, 0), Corner(data, first, 1), Corner(data, first, 2));
                if (!distance || *distance > reach()) continue;
                const Meeting meeting{*distance, first};
                // A refused meeting leaves the reach alone, so triangles behind it can still be
                // found.
                if (counts && !counts(meeting)) continue;
                nearest = meeting;
            }
            continue;
        }
        const uint32_t firstChild = static_cast<uint32_t>(&node - _nodes.data()) + 1;
        const uint32_t secondChild = node.Start;
        const std::optional<float> toFirst =
            Enters(origin, direction, _nodes[firstChild].Low, _nodes[firstChild].High, reach());
        const std::optional<float> toSecond =
            Enters(origin, direction, _nodes[secondChild].Low, _nodes[secondChild].High, reach());
        // The one pushed last is taken first.
        if (toFirst && toSecond) {
            const bool firstNearer = *toFirst <= *toSecond;
            waiting[waitingCount++] = firstNearer ? secondChild : firstChild;
            waiting[waitingCount++] = firstNearer ? firstChild : secondChild;
        } else if (toFirst) {
            waiting[waitingCount++] = firstChild;
        } else if (toSecond) {
            waiting[waitingCount++] = secondChild;
        }
    }
    return nearest;
}

// Triangles are visited a leaf at a time, judged by the leaf's box. A box may also cross no single
// plane fully and still lie beyond a corner of the volume, so visit can be given triangles that do
// not touch it and has to test for itself if that matters. With no planes, all are visited.
bool MeshTree::AnyWithin(std::span<const Plane> planes, const std::function<bool(uint32_t)>& visit) const {
    // A box lies wholly outside a plane where even its corner furthest along the normal does.
    const auto outside = [&](const Node& node) {
        for (const Plane& plane : planes) {
            // For a normal of (1, 0, 0) this takes the high x; y and z do not affect the distance
            // then, so either end will do.
            const Vector3 furthest(plane.Normal.x > 0 ? node.High.x : node.Low.x,
                                   plane.Normal.y > 0 ? node.High.y : node.Low.y,
                                   plane.Normal.z > 0 ? node.High.z : node.Low.z);
            if (plane.SignedDistance(furthest) < 0) return true;
        }
        return false;
    };
    std::array<uint32_t, Deepest> waiting{};
    int waitingCount = 0;
    if (!_nodes.empty()) waiting[waitingCount++] = 0;
    while (waitingCount > 0) {
        const Node& node = _nodes[waiting[--waitingCount]];
        if (outside(node)) continue;
        if (node.Count > 0) {
            for (uint32_t each = node.Start; each < node.Start + node.Count; ++each) {
                if (visit(_triangles[each])) return true;
            }
            continue;
        }
        // Both children go on untested and in no special order, since each is tested when taken
        // off and no nearest is sought.
        waiting[waitingCount++] = static_cast<uint32_t>(&node - _nodes.data()) + 1;
        waiting[waitingCount++] = node.Start;
    }
    return false;
}

}  // namespace engine
