#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Model.h"

namespace tinygltf {
class Model;
class Node;
}  // namespace tinygltf

namespace engine {

/// The element that a file refers to by its place in a list; throws if the file refers outside the list.
template <class T>
const T& GltfElement(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::runtime_error("it refers to something it does not hold");
    return list[static_cast<size_t>(index)];
}

/// glTF stores colours linearly.
Color ColorFromLinear(float r, float g, float b, float a = 1);

/// The slot of a glTF material: its name, or its number if it has none.
std::string GltfSlotName(const tinygltf::Model& model, int material);

// The readers mirror x, from glTF's right-handed axes to ours, and throw on data that points outside the file.

/// Every node of the model's scene in its place, merged into one sub-mesh for each material.
MeshData ReadGltfScene(const tinygltf::Model& model);
/// The mesh of the node of that name, or else the mesh of that name, in its own space.
std::optional<MeshData> ReadGltfMesh(const tinygltf::Model& model, std::string_view name);
Model::NodePose ReadGltfPose(const tinygltf::Node& node);

}  // namespace engine
