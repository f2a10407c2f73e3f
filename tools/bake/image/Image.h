#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace bake {

/// Pixels in linear light with premultiplied alpha, the top row first.
struct Image {
    Image(int width, int height, glm::vec4 fill = glm::vec4(0))
        : Width(width), Height(height), Pixels(size_t(width) * size_t(height), fill) {}

    glm::vec4& At(int x, int y) { return Pixels[size_t(y * Width + x)]; }
    const glm::vec4& At(int x, int y) const { return Pixels[size_t(y * Width + x)]; }

    /// Lays `top` over this image, with its top left corner at the given pixel.
    void Draw(const Image& top, int left, int upper);
    /// Averages squares of `factor` pixels a side.
    Image Reduced(int factor) const;

    int Width;
    int Height;
    std::vector<glm::vec4> Pixels;
};

inline glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
    return top + bottom * (1 - top.a);
}

/// The bytes of an sRGB PNG file with straight alpha.
std::string EncodePng(const Image& image);

}  // namespace bake
