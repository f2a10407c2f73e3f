#pragma once

#include "bake/model/Model.h"

namespace bake {

/// What a shape inherits from the groups around it.
struct Style {
    static inline const Value::Keys Keys{"material", "colour", "shading"};

    size_t Material = 0;
    glm::vec3 Colour{1};       ///< linear
    float CreaseDegrees = 40;  ///< edges sharper than this stay sharp

    /// This style with what `source` sets of its own.
    Style Refined(const Value& source, const Model& model) const;
};

/// Builds a list of solids, groups and includes, each with its modifiers applied.
Mesh BuildShapes(const Value& list, const Style& style, const Model& model);

}  // namespace bake
