/*
 * Draws chosen recipes straight from the art folder into one tiled picture, with a caption in the
 * same order. The number of recipes sets how many sides of each model are shown, and that sets the
 * grid and the tile size. Models, sounds and textures each have their own way to a tile.
 */
#include "bake/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "bake/Recipe.h"
#include "bake/image/Portrait.h"
#include "bake/image/Spectrogram.h"
#include "bake/image/Texture.h"

namespace bake {
namespace {

constexpr int SheetWidth = 1800;
const glm::vec4 Backdrop(0.3f, 0.35f, 0.42f, 1);

/// Yaw and pitch, the most telling first.
const glm::vec2 Angles[] = {{42, 14}, {215, 18}, {90, 0}, {0, 6}, {180, 12}, {120, 55}};

Image Fitted(const Image& image, glm::ivec2 size) {
    Image tile(size.x, size.y);
    // The larger ratio makes the whole image fit: 512 x 512 in a tile of 600 x 400 gives 1.28, and
    // 1.344 with the border. The image then covers about 381 pixels each way from the top left,
    // and the rest stays clear.
    const float scale = std::max(float(image.Width) / float(size.x), float(image.Height) / float(size.y)) * 1.05f;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 source = glm::vec2(x, y) * scale;
            if (source.x < image.Width && source.y < image.Height) tile.At(x, y) = image.At(source.x, source.y);
        }
    }
    return tile;
}

}  // namespace

ContactSheet MakeContactSheet(const std::filesystem::path& artFolder, const std::vector<std::string>& prefixes) {
    Library library(artFolder);
    std::vector<Recipe> recipes;
    for (const std::string& file : FindRecipeFiles(artFolder))
        if (std::ranges::any_of(prefixes, [&](const std::string& prefix) { return file.starts_with(prefix); }))
            std::ranges::move(LoadRecipes(library, file), std::back_inserter(recipes));
    if (recipes.empty()) throw Error(artFolder.string() + ": no recipe's name begins like that");

    // Never more than the six entries of `Angles`.
    const size_t views = recipes.size() == 1 ? 6 : recipes.size() <= 4 ? 3 : recipes.size() <= 8 ? 2 : 1;
    // Two to four recipes always come to 3 columns, so each model fills a row: 4 recipes need 12
    // tiles, whose root rounds up to 4, less 1.
    const int columns = std::max(3, int(std::ceil(std::sqrt(double(recipes.size() * views)))) - (views == 3 ? 1 : 0));
    const glm::ivec2 size(SheetWidth / columns, SheetWidth / columns * 2 / 3);
    std::vector<Image> tiles;
    std::string caption;
    for (const Recipe& recipe : recipes) {
        caption += recipe.Name + '\n';
        if (recipe.Makes == Recipe::Kind::Model) {
            const Model model = BuildModel(recipe.Source);
            caption += Describe(model);
            for (size_t i = 0; i < views; ++i)
                tiles.push_back(DrawPortrait(model, {size, Angles[i].x, Angles[i].y, true}));
        } else if (recipe.Makes == Recipe::Kind::Sound) {
            const Sound sound = BuildSound(recipe.Source);
            caption += Describe(sound);
            // Four pixels short, which leaves a strip of backdrop between neighbours.
            tiles.push_back(DrawSpectrogram(sound, size - 4));
        } else {
            tiles.push_back(Fitted(BuildTexture(recipe.Source), size));
        }
    }

    // The rows are rounded up: 7 tiles in 3 columns take 3 rows.
    Image picture(columns * size.x, (int(tiles.size()) + columns - 1) / columns * size.y, Backdrop);
    for (int i = 0; const Image& tile : tiles) {
        picture.Draw(tile, i % columns * size.x, i / columns * size.y);
        ++i;
    }
    return {std::move(picture), caption};
}

}  // namespace bake
