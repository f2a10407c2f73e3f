#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/model/Mesh.h"
#include "bake/recipe/Value.h"

namespace bake {

/// One slot of a model. Its colour multiplies the vertex colours.
struct Material {
    std::string Name = "Surface";
    glm::vec3 Colour{1};  ///< linear
    float Alpha = 1;
    float Metallic = 0;
    float Roughness = 0.9f;
    glm::vec3 Emission{0};  ///< linear
    bool Unlit = false;
    float Tile = 0;  ///< metres that one repeat of a texture covers; 0: no texture coordinates
};

/// A named piece of a model that the game can address and move. One without faces marks a place.
struct Part {
    std::string Name;
    std::optional<size_t> Parent;  ///< index of an earlier part
    glm::vec3 Pivot{0};            ///< model space
    glm::vec3 Rotation{0};         ///< of the pivot's axes: Euler degrees, model space
    Mesh Triangles;                ///< model space
    bool Pictured = true;          ///< shown in icons and previews
    bool Exported = true;

    /// From the part's own space to the model's.
    glm::mat4 Frame() const;
};

struct Model {
    std::vector<Material> Materials;
    std::vector<Part> Parts;

    /// The index of the material that `name` names.
    size_t FindMaterial(const Value& name) const;
};

Model BuildModel(const Value& recipe);

/// A table of the parts with their pivots, bounds, slots and triangle counts, for those who write templates.
std::string Describe(const Model& model);

}  // namespace bake
