/*
 * Finds recipe files, expands each into recipes and cooks those into the bytes of finished files.
 * The top folder of a path decides the kind, and the rest of the path carries over into the
 * product's name. Nothing is written to disk here.
 */
#include "bake/Recipe.h"

#include <algorithm>

#include "bake/image/Portrait.h"
#include "bake/image/Texture.h"
#include "bake/model/Gltf.h"
#include "bake/sound/Sound.h"

namespace bake {
namespace {

/// In the order of Recipe::Kind.
constexpr std::string_view Folders[] = {"models", "textures", "sounds"};

// Follows a chain of includes to the value that has none. A source with an include may hold only
// the four keys allowed here.
Value FollowIncludes(Value source) {
    while (source["include"]) {
        source.Allow({"include", "with", "params", "variants"});
        source = source.Included();
    }
    return source;
}

std::vector<Product> CookModel(const Recipe& recipe) {
    const Model model = BuildModel(recipe.Source);
    std::vector<Product> products{{recipe.Name + ".glb", EncodeGltf(model)}};
    if (const Value icon = recipe.Source["icon"]) {
        // The top folder is swapped: "models/vehicles/van" becomes "icons/vehicles/van.png".
        const std::string path = "icons" + recipe.Name.substr(recipe.Name.find('/')) + ".png";
        products.push_back({path, EncodePng(DrawPortrait(model, Viewpoint::Read(icon)))});
    }
    return products;
}

}  // namespace

std::vector<std::string> FindRecipeFiles(const std::filesystem::path& artFolder) {
    if (!std::filesystem::is_directory(artFolder)) throw Error(artFolder.string() + ": not a folder");
    std::vector<std::string> files;
    for (const std::string_view folder : Folders) {
        if (!std::filesystem::is_directory(artFolder / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(artFolder / folder))
            if (entry.path().extension() == ".yaml")
                files.push_back(entry.path().lexically_relative(artFolder).generic_string());
    }
    // Directory iteration has no set order; sorting keeps results and reported clashes the same
    // from run to run.
    std::ranges::sort(files);
    return files;
}

std::vector<Recipe> LoadRecipes(Library& library, const std::string& file) {
    // The folder's index is the kind, so "sounds/horn.yaml" gives 2, a Sound. The path must begin
    // with one of `Folders`.
    const auto kind = Recipe::Kind(std::ranges::find(Folders, file.substr(0, file.find('/'))) - Folders);
    const std::string name = file.substr(0, file.rfind('.'));
    const Value root(library.Load(file), library);
    const Value variants = root["variants"];
    if (!variants) return {{kind, name, FollowIncludes(root.WithParameters(variants).WithLet())}};

    std::vector<Recipe> recipes;
    // A file with variants yields only those: `red` in models/van.yaml gives models/van_red, and
    // no plain models/van.
    for (const auto& [suffix, arguments] : variants.Entries()) {
        if (suffix.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
            arguments.Fail("a variant's name is made of small letters, digits and underscores");
        recipes.push_back({kind, name + "_" + suffix, FollowIncludes(root.WithParameters(arguments).WithLet())});
    }
    return recipes;
}

std::vector<Product> Cook(const Recipe& recipe) {
    if (recipe.Makes == Recipe::Kind::Model) return CookModel(recipe);
    if (recipe.Makes == Recipe::Kind::Sound) return {{recipe.Name + ".wav", EncodeWav(BuildSound(recipe.Source))}};
    return {{recipe.Name + ".png", EncodePng(BuildTexture(recipe.Source))}};
}

}  // namespace bake
