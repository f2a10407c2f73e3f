/*
 * Turns a recipe into a picture by painting its layers in order, each over or out of what the
 * earlier ones left. A layer's formulas are evaluated at the centre of each pixel, in coordinates
 * that run from -1 to 1 across the picture whatever its proportions. Pixels hold colour already
 * multiplied by alpha, which both blending and erasing rely on.
 */
#include "bake/image/Texture.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bake/recipe/Formula.h"

namespace bake {
namespace {

// The order must match that of the inputs filled in by PaintLayer.
const Value::Keys PlaceNames{"x", "y", "r", "a"};

/// Not-a-number counts as 0, so that a formula need only make sense where the layer shows.
float Share(float number) {
    return number > 0 ? std::min(number, 1.0f) : 0;
}

/// The distance from a path, less half its width: negative on the stroke.
float StrokeDistance(const std::vector<glm::vec2>& path, float width, glm::vec2 point) {
    // The path needs at least one point; a single point makes a round dot.
    float nearest = glm::distance(point, path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        const glm::vec2 piece = path[i] - path[i - 1], offset = point - path[i - 1];
        // The dot products give the fraction along the piece of the closest point, held to its
        // ends by Share. A repeated point gives 0 / 0, which Share turns into 0, the start of the
        // piece.
        nearest =
            std::min(nearest, glm::distance(offset, piece * Share(glm::dot(offset, piece) / glm::dot(piece, piece))));
    }
    return nearest - width / 2;
}

void PaintLayer(Image& image, const Value& layer) {
    layer.Allow({"colour", "to", "by", "cover", "inside", "stroke", "width", "erase"});
    const glm::vec3 colour = layer["colour"].Colour(glm::vec3(1));
    const glm::vec3 otherColour = layer["to"].Colour(colour);
    // Left out, these mean: no blending towards the other colour, full cover, and inside
    // everywhere.
    const Formula blend(layer["by"], PlaceNames, 0), cover(layer["cover"], PlaceNames, 1);
    const Formula inside(layer["inside"], PlaceNames, -1);
    const bool erase = layer["erase"].Flag();
    std::vector<glm::vec2> stroke;
    if (layer["stroke"])
        for (const Value& point : layer["stroke"].Items()) stroke.push_back(point.Vec2());
    const float width = stroke.empty() ? 0 : layer["width"].Number();

    const glm::vec2 pixel = 2.0f / glm::vec2(image.Width, image.Height);
    for (int row = 0; row < image.Height; ++row) {
        for (int column = 0; column < image.Width; ++column) {
            // Rows run down but y points up. In a picture 128 wide the first column lies at 0.5 /
            // 64 - 1 = -0.992.
            const glm::vec2 point((float(column) + 0.5f) * pixel.x - 1, 1 - (float(row) + 0.5f) * pixel.y);
            const Formula::Inputs place{point.x, point.y, glm::length(point),
                                        glm::degrees(std::atan2(point.x, point.y))};
            // The larger distance wins, so a layer with both shows only where they overlap.
            const float distance = std::max(inside(place), stroke.empty() ? -1 : StrokeDistance(stroke, width, point));
            // Softens the edge over one pixel's width: a distance of 0 covers half, half a pixel
            // inwards covers fully.
            const float edge = Share(0.5f - distance / pixel.x);
            if (edge == 0) continue;
            const float alpha = edge * Share(cover(place));
            const glm::vec4 paint = glm::vec4(glm::mix(colour, otherColour, Share(blend(place))), 1) * alpha;
            image.At(column, row) = erase ? image.At(column, row) * (1 - alpha) : Over(paint, image.At(column, row));
        }
    }
}

}  // namespace

glm::ivec2 ReadImageSize(const Value& size, glm::ivec2 fallback) {
    const glm::vec2 pixels = size.Vec2(fallback);
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > 4096) size.Fail("expected 1 to 4096 pixels");
    return pixels;
}

Image BuildTexture(const Value& recipe) {
    recipe.Allow({"params", "variants", "size", "layers"});
    const glm::ivec2 size = ReadImageSize(recipe["size"], {128, 128});
    Image image(size.x, size.y);
    for (const Value& layer : recipe["layers"].Steps()) PaintLayer(image, layer);
    return image;
}

}  // namespace bake
