#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A place in a rectangle.
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The same place in 0..1 from the bottom left.
constexpr Vector2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

}  // namespace engine
