#pragma once

#include "bake/model/Mesh.h"
#include "bake/recipe/Value.h"

namespace bake {

/// Coachwork: a rounded, evenly meshed box whose six sides follow curves, the way a body is drawn in side and plan
/// view.
Mesh BuildShell(const Value& shell);

}  // namespace bake
