#pragma once

#include <string>

#include "bake/model/Model.h"

namespace bake {

/// The bytes of a binary glTF file: a node and a mesh for each part, a primitive for each material it uses.
/// glTF is right-handed, so x is negated and the winding reversed.
std::string EncodeGltf(const Model& model);

}  // namespace bake
