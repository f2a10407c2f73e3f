#pragma once

#include <span>

#include "engine/render/TriangleList.h"

namespace engine {

/// A point on the middle line of a ribbon.
struct StripPoint {
    Vector3 Position;
    Vector3 Facing;  ///< the way the ribbon's face looks here; any length
    float Width = 0;
    Color Tint;
};

/// Adds a ribbon through the points. A texture's u runs along it once.
void AddStrip(TriangleList& list, std::span<const StripPoint> points);

}  // namespace engine
