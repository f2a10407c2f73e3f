#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/scene/Layers.h"

namespace engine {

class Mesh;
class Renderer;
class SceneObject;

/// Where a line meets a triangle that a mesh renderer or a mesh batch draws.
struct DrawnHit {
    float Distance = 0;  ///< m from the line's start
    Vector3 Point;
    Vector3 Normal;  ///< of the triangle, unit length, turned to face the line's start
    Ref<Renderer> By;
    /// Met from behind, on the side that the renderer leaves out, as it does for every material that is not
    /// double-sided: the picture shows what lies beyond, as from inside a hill, or under a one-sided face.
    bool Behind = false;
};

/// How a renderer draws a mesh, for telling the side of a face that a line meets.
struct DrawnFaces {
    bool Both = false;      ///< some of it is drawn from behind too
    bool Mirrored = false;  ///< its placement turns its faces round
};

/// What a line of sight may look past: a hit that it returns true for goes on to the next.
using SightFilter = std::function<bool(const DrawnHit&)>;

/// The nearest triangle drawn on `layers` that the line `ray` (with a unit direction) meets within `length`, whichever
/// way the triangle faces (a hit tells whether from behind), leaving out the renderers on and below `except` and the
/// hits that `lookPast` passes over.
/// This goes by what is drawn, not by colliders, so it also meets what has none, as posts, parasols and supports.
std::optional<DrawnHit> FirstDrawnAlong(const Ray& ray, float length, LayerMask layers,
                                        const SceneObject* except = nullptr, const SightFilter& lookPast = {});

/// What is drawn on `layers` in `region`, leaving out the renderers on and below `except`, gathered once for many
/// lines of sight that lie in it: each line is then tested only against the meshes near the region, not against all
/// that the scene draws. It holds while nothing drawn there moves.
class DrawnIn {
public:
    DrawnIn() = default;
    DrawnIn(const Bounds& region, LayerMask layers, const SceneObject* except = nullptr);

    /// Gathers anew, in place of what it held, keeping the room that it took: one kept from frame to frame gathers
    /// without allocating, once it has held as much.
    void Gather(const Bounds& region, LayerMask layers, const SceneObject* except = nullptr);
    /// Whether it holds all that is drawn in `region`: that lies inside the region that it gathered.
    bool Holds(const Bounds& region) const;

    /// As `FirstDrawnAlong`, for a line that lies in the region; what lies outside it is not seen.
    std::optional<DrawnHit> FirstAlong(const Ray& ray, float length, const SightFilter& lookPast = {}) const;
    /// What is drawn inside the convex volume that `planes` bound, each keeping the side that its normal points to, as
    /// every line of sight from `viewer` through it would meet it, however close together: the highest point of each
    /// triangle's part inside, with the triangle's normal turned to face the viewer. A face turned away from the
    /// viewer is not drawn from there, and is left out unless its renderer draws both sides. It gives the first such
    /// point that `lookPast` does not pass over, or none. The volume lies in the region.
    std::optional<DrawnHit> AnyWithin(std::span<const Plane> planes, Vector3 viewer,
                                      const SightFilter& lookPast = {}) const;

private:
    struct Part {
        const Mesh* Drawn = nullptr;
        Matrix4 ToWorld;
        Matrix4 ToMesh;
        Bounds Box;  ///< in the world
        Ref<Renderer> By;
        DrawnFaces Faces;
    };
    std::vector<Part> _parts;
    Bounds _region;
};

}  // namespace engine
