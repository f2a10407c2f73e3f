#pragma once

#include "bake/model/Model.h"

namespace bake {

/// Projects outlines onto a mesh and repaints, lifts, sinks, carves or hands to another part what lies within them.
/// This is how a body gets its windows, lamps, grilles, panels and wheel arches.
void ApplyCuts(Mesh& mesh, const Value& cuts, const Model& model);

}  // namespace bake
