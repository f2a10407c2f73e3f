#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/recipe/Value.h"

namespace bake {

/// One thing that a recipe file describes: the file itself, or one of its `variants`.
struct Recipe {
    enum class Kind { Model, Texture, Sound };

    Kind Makes;
    std::string Name;  ///< as "models/vehicles/van"
    Value Source;
};

/// A baked file.
struct Product {
    std::string Path;  ///< relative to the output folder
    std::string Bytes;
};

/// The recipe files below the art folder, as "models/vehicles/van.yaml", sorted.
std::vector<std::string> FindRecipeFiles(const std::filesystem::path& artFolder);

std::vector<Recipe> LoadRecipes(Library& library, const std::string& file);

std::vector<Product> Cook(const Recipe& recipe);

}  // namespace bake
