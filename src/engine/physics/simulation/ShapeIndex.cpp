#include "engine/physics/simulation/ShapeIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/BulletMath.h"

namespace engine::simulation {
namespace {

/// A moving shape keeps its place in the tree until it has gone this far.
constexpr float MovingMargin = 1;

template <class Test>
void Descend(const btDbvtNode* node, const Test& test, Visitor<Shape&> visit) {
    while (node && test(Box{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) {
        if (node->isleaf()) {
            Shape& shape = *static_cast<Shape*>(node->data);
            if (test(shape.Bounds)) visit(shape);
            return;
        }
        Descend(node->childs[0], test, visit);
        node = node->childs[1];
    }
}

/// Whether a box of `extents` around `start` meets `box` as it moves, given that their swept bounds overlap.
bool Crosses(Vector3 start, Vector3 extents, Vector3 motion, const Box& box) {
    const Vector3 reach = box.Extents() + extents;
    const Vector3 span = Abs(motion);
    const Vector3 offset = Abs(Cross(motion, box.Center() - start));
    return offset.x <= reach.y * span.z + reach.z * span.y && offset.y <= reach.x * span.z + reach.z * span.x &&
           offset.z <= reach.x * span.y + reach.y * span.x;
}

/// The tree that a shape belongs in now. A static shape that has moved once is likely to move again.
ShapeTree TreeFor(const Shape& shape) {
    if (shape.Carrier && shape.Carrier->IsDynamic()) return ShapeTree::Carried;
    return shape.Carrier || shape.Leaf ? ShapeTree::Moving : ShapeTree::Static;
}

}  // namespace

ShapeIndex::ShapeIndex() {
    for (auto& tree : _trees) tree = std::make_unique<btDbvt>();
}

ShapeIndex::~ShapeIndex() = default;

void ShapeIndex::Update(Shape& shape) {
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(shape.Bounds.Low), ToBullet(shape.Bounds.High));
    const ShapeTree tree = TreeFor(shape);
    if (shape.Leaf && shape.Tree == tree) {
        TreeOf(tree).update(shape.Leaf, volume, MovingMargin);
        return;
    }
    Remove(shape);
    shape.Tree = tree;
    shape.Leaf = TreeOf(tree).insert(volume, &shape);
    ++_added[static_cast<std::size_t>(tree)];
}

void ShapeIndex::Refile(Shape& shape) {
    if (shape.Leaf && shape.Tree != TreeFor(shape)) Update(shape);
}

void ShapeIndex::Remove(Shape& shape) {
    if (shape.Leaf) TreeOf(shape.Tree).remove(shape.Leaf);
    shape.Leaf = nullptr;
}

void ShapeIndex::Balance() {
    // Bodies that are placed in a row, as cones along a road, make the moving trees just as deep.
    constexpr int SmallBranch = 4;
    for (std::size_t index = 0; index < TreeCount; ++index) {
        btDbvt& tree = *_trees[index];
        if (_added[index] < std::max(SmallBranch, tree.m_leaves / 4)) continue;
        tree.optimizeTopDown(SmallBranch);
        _added[index] = 0;
    }
}

void ShapeIndex::ForEachIn(const Box& region, Visitor<Shape&> visit) const {
    const auto test = [&](const Box& box) { return box.Overlaps(region); };
    for (const auto& tree : _trees) Descend(tree->m_root, test, visit);
}

void ShapeIndex::ForEachStaticIn(const Box& region, Visitor<Shape&> visit) const {
    Descend(
        TreeOf(ShapeTree::Static).m_root, [&](const Box& box) { return box.Overlaps(region); }, visit);
}

void ShapeIndex::ForEachAlong(const Box& region, Vector3 motion, Among among, Visitor<Shape&> visit) const {
    constexpr float Rounding = 0.001f;
    const Box start = region.Grown(Rounding);
    const Box swept = start.Swept(motion);
    const bool isShort = motion.LengthSquared() < 4 * MovingMargin * MovingMargin;
    const auto test = [&](const Box& box) {
        return box.Overlaps(swept) && (isShort || Crosses(start.Center(), start.Extents(), motion, box));
    };
    for (const ShapeTree tree : {ShapeTree::Static, ShapeTree::Moving, ShapeTree::Carried}) {
        if (tree != ShapeTree::Carried || among == Among::All) Descend(TreeOf(tree).m_root, test, visit);
    }
}

}  // namespace engine::simulation
