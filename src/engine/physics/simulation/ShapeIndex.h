#pragma once

#include <array>
#include <memory>

#include "engine/physics/simulation/Shape.h"

struct btDbvt;

namespace engine::simulation {

/// Where a ray or sweep met a shape.
struct Hit : Touch {
    Shape* Target = nullptr;

    /// Nearest first; ties do not depend on the layout of the trees.
    bool operator<(const Hit& other) const {
        return Distance != other.Distance ? Distance < other.Distance : Target->Id < other.Target->Id;
    }
};

/// Which shapes a search looks among: all, or only those that no dynamic body carries, which stand still or are moved
/// by hand however many bodies are heaped about them.
enum class Among { All, Fixed };

/// Finds shapes by place. Static shapes have a tree of their own, which no step touches, and so have the shapes of
/// dynamic bodies.
class ShapeIndex {
public:
    ShapeIndex();
    ~ShapeIndex();

    /// Enters the shape, or brings its entry up to date with its bounds.
    void Update(Shape& shape);
    /// Moves the shape to the tree that its carrier calls for now, if it is in another: a body that has turned
    /// kinematic or dynamic.
    void Refile(Shape& shape);
    void Remove(Shape& shape);
    /// Rebuilds a tree once it has grown a lot: shapes that arrive in a row, as along a road, make it deep.
    void Balance();

    void ForEachIn(const Box& region, Visitor<Shape&> visit) const;
    /// Only among the static shapes that have never moved.
    void ForEachStaticIn(const Box& region, Visitor<Shape&> visit) const;

    /// `direction` has unit length. `accept` is asked before a shape is tested.
    template <class Filter, class Receiver>
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, Filter accept, Receiver receive,
                 Among among = Among::All) const {
        ForEachAlong({origin, origin}, direction * maxDistance, among, [&](Shape& shape) {
            if (!accept(shape)) return;
            const Vector3 localDirection = shape.Pose.Rotation.Inverse() * direction;
            Report(shape, shape.Form->Raycast(shape.Pose.ToLocal(origin), localDirection, maxDistance), receive);
        });
    }

    template <class Filter, class Receiver>
    void Sweep(const Convex& moving, Vector3 direction, float maxDistance, Filter accept, Receiver receive,
               Among among = Among::All) const {
        ForEachAlong(moving.Bounds(), direction * maxDistance, among, [&](Shape& shape) {
            if (!accept(shape)) return;
            const Vector3 localDirection = shape.Pose.Rotation.Inverse() * direction;
            Report(shape, shape.Form->Sweep(SeenFrom(shape, moving), localDirection, maxDistance), receive);
        });
    }

    static Convex SeenFrom(const Shape& shape, Convex convex) {
        convex.Pose = shape.Pose.ToLocal(convex.Pose);
        return convex;
    }

private:
    template <class Receiver>
    static void Report(Shape& shape, const std::optional<Touch>& local, Receiver& receive) {
        if (!local) return;
        receive(Hit{{shape.Pose * local->Point, shape.Pose.Rotation * local->Normal, local->Distance}, &shape});
    }

    void ForEachAlong(const Box& region, Vector3 motion, Among among, Visitor<Shape&> visit) const;
    btDbvt& TreeOf(ShapeTree tree) const { return *_trees[static_cast<std::size_t>(tree)]; }

    static constexpr std::size_t TreeCount = 3;
    std::array<std::unique_ptr<btDbvt>, TreeCount> _trees;
    std::array<int, TreeCount> _added{};
};

/// A receiver that keeps the nearest hit.
inline auto KeepNearest(std::optional<Hit>& nearest) {
    return [&nearest](const Hit& hit) {
        if (!nearest || hit < *nearest) nearest = hit;
    };
}

}  // namespace engine::simulation
