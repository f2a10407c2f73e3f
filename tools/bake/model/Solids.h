#pragma once

#include <span>

#include "bake/model/Mesh.h"
#include "bake/recipe/Value.h"

namespace bake {

/// A kind of shape: the key that selects it, the further keys it reads, and what builds its bare faces.
struct Solid {
    std::string_view Name;
    Value::Keys Options;
    Mesh (*Build)(const Value& shape);
};

std::span<const Solid> Solids();

}  // namespace bake
