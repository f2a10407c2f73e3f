#pragma once

#include "bake/model/Mesh.h"

namespace bake {

/// Removes the corners that change neither shape, outline nor shading, which cuts leave behind in great numbers.
/// No new edge is longer than `longestEdge`, so that a body stays dense enough to dent.
void Simplify(Mesh& triangles, float longestEdge);

}  // namespace bake
