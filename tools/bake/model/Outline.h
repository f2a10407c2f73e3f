#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "bake/model/Mesh.h"
#include "bake/recipe/Value.h"

namespace bake {

/// A closed figure in a plane, counter-clockwise.
using Outline = std::vector<glm::vec2>;

/// Reads a list of points, or a map with `points`, `rect` or `circle`.
Outline ReadOutline(const Value& source);

/// Moves every edge inwards by `distance`.
Outline Inset(const Outline& outline, float distance);

/// Replaces each corner by a bend of `steps` pieces that begins `reach` before it. An open path keeps its ends.
Ring Rounded(const Ring& path, float reach, int steps, bool closed);

inline float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace bake
