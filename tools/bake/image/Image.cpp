/*
 * Composes, shrinks and encodes images. Everything works on premultiplied linear colour until
 * `EncodePng` converts it.
 */
#include "bake/image/Image.h"

#include <stb_image_write.h>

#include <glm/glm.hpp>
#include <glm/gtc/color_space.hpp>

#include "bake/recipe/Library.h"

namespace bake {

// Nothing is clipped, so `top` must lie wholly inside this image.
void Image::Draw(const Image& top, int left, int upper) {
    for (int y = 0; y < top.Height; ++y)
        for (int x = 0; x < top.Width; ++x) At(left + x, upper + y) = Over(top.At(x, y), At(left + x, upper + y));
}

// Pixels beyond the last full square are left out: a width of 10 by a factor of 3 gives 3 and uses
// 9.
Image Image::Reduced(int factor) const {
    Image reduced(Width / factor, Height / factor);
    for (int y = 0; y < reduced.Height * factor; ++y)
        for (int x = 0; x < reduced.Width * factor; ++x) reduced.At(x / factor, y / factor) += At(x, y);
    for (glm::vec4& pixel : reduced.Pixels) pixel /= float(factor * factor);
    return reduced;
}

std::string EncodePng(const Image& image) {
    // Clear pixels take the mean colour, or filtering would give every sprite a dark fringe.
    glm::vec4 total(1e-6f);
    // Premultiplied colours add up weighted by their alpha. The tiny start value keeps the later
    // division valid for a wholly clear image.
    for (const glm::vec4 pixel : image.Pixels) total += pixel;

    std::vector<unsigned char> channels;
    channels.reserve(image.Pixels.size() * 4);
    for (const glm::vec4 pixel : image.Pixels) {
        const glm::vec4 source = pixel.a > 1e-4f ? pixel : total;
        // The alpha is divided out before the sRGB curve, which is not linear; alpha itself stays
        // as it is.
        const glm::vec4 straight(glm::convertLinearToSRGB(glm::vec3(source) / source.a), pixel.a);
        for (int i = 0; i < 4; ++i) channels.push_back(uint8_t(glm::clamp(straight[i], 0.0f, 1.0f) * 255 + 0.5f));
    }

    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, image.Width, image.Height, 4, channels.data(), image.Width * 4))
        throw Error("cannot encode the image");
    return bytes;
}

}  // namespace bake
