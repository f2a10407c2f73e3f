#pragma once

#include <optional>
#include <string_view>

#include "engine/mesh/MeshData.h"

namespace engine {

/// A shape centred on the origin, by name: "cube", "sphere", "cylinder" and "cone" (along y), "plane" (facing up) and
/// "quad" (facing -z) are all 1 m across; "capsule" is 2 m tall.
std::optional<MeshData> BuildPrimitive(std::string_view name);

}  // namespace engine
