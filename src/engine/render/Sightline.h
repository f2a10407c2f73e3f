#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/scene/Layers.h"

namespace engine {

class Renderer;
class SceneObject;

/// Where a line meets a triangle that a mesh renderer or a mesh batch draws.
struct DrawnHit {
    float Distance = 0;  ///< m from the line's start
    Vector3 Point;
    Vector3 Normal;  ///< of the triangle, unit length, turned to face the line's start
    Ref<Renderer> By;
};

/// What a line of sight may look past: a hit that it returns true for goes on to the next.
using SightFilter = std::function<bool(const DrawnHit&)>;

/// The nearest triangle drawn on `layers` that the line `ray` (with a unit direction) meets within `length`, whichever
/// way the triangle faces, leaving out the renderers on and below `except` and the hits that `lookPast` passes over.
/// This goes by what is drawn, not by colliders, so it also meets what has none, as posts, parasols and supports.
std::optional<DrawnHit> FirstDrawnAlong(const Ray& ray, float length, LayerMask layers,
                                        const SceneObject* except = nullptr, const SightFilter& lookPast = {});

}  // namespace engine
