#pragma once

#include "bake/image/Image.h"
#include "bake/recipe/Value.h"

namespace bake {

/// Paints a texture's layers, each a colour whose cover is a formula of the place.
Image BuildTexture(const Value& recipe);

/// Reads `[width, height]` in pixels, or one number for a square.
glm::ivec2 ReadImageSize(const Value& size, glm::ivec2 fallback);

}  // namespace bake
