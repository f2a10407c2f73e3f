#include "engine/physics/simulation/ShapeIndex.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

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

}  // namespace

ShapeIndex::ShapeIndex() : _static(std::make_unique<btDbvt>()), _moving(std::make_unique<btDbvt>()) {}

ShapeIndex::~ShapeIndex() = default;

void ShapeIndex::Update(Shape& shape) {
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(shape.Bounds.Low), ToBullet(shape.Bounds.High));
    if (shape.Leaf && shape.IsInMovingTree) {
        _moving->update(shape.Leaf, volume, MovingMargin);
        return;
    }
    // A static shape that has moved once is likely to move again.
    const bool moves = shape.Carrier || shape.Leaf;
    Remove(shape);
    shape.IsInMovingTree = moves;
    shape.Leaf = (moves ? _moving : _static)->insert(volume, &shape);
    ++(moves ? _addedToMoving : _addedToStatic);
}

void ShapeIndex::Remove(Shape& shape) {
    if (shape.Leaf) (shape.IsInMovingTree ? _moving : _static)->remove(shape.Leaf);
    shape.Leaf = nullptr;
}

void ShapeIndex::Balance() {
    // Bodies that are placed in a row, as cones along a road, make the moving tree just as deep.
    constexpr int SmallBranch = 4;
    for (auto [tree, added] : {std::pair(_static.get(), &_addedToStatic), std::pair(_moving.get(), &_addedToMoving)}) {
        if (*added < std::max(SmallBranch, tree->m_leaves / 4)) continue;
        tree->optimizeTopDown(SmallBranch);
        *added = 0;
    }
}

void ShapeIndex::ForEachIn(const Box& region, Visitor<Shape&> visit) const {
    const auto test = [&](const Box& box) { return box.Overlaps(region); };
    Descend(_static->m_root, test, visit);
    Descend(_moving->m_root, test, visit);
}

void ShapeIndex::ForEachStaticIn(const Box& region, Visitor<Shape&> visit) const {
    Descend(
        _static->m_root, [&](const Box& box) { return box.Overlaps(region); }, visit);
}

void ShapeIndex::ForEachAlong(const Box& region, Vector3 motion, Visitor<Shape&> visit) const {
    constexpr float Rounding = 0.001f;
    const Box start = region.Grown(Rounding);
    const Box swept = start.Swept(motion);
    if (motion.LengthSquared() < 4 * MovingMargin * MovingMargin) return ForEachIn(swept, visit);

    const auto test = [&](const Box& box) {
        return box.Overlaps(swept) && Crosses(start.Center(), start.Extents(), motion, box);
    };
    Descend(_static->m_root, test, visit);
    Descend(_moving->m_root, test, visit);
}

}  // namespace engine::simulation
