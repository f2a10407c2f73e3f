#pragma once

#include "engine/content/Codec.h"

namespace engine {

/// Flags for the motions a body is denied: along the world's axes, about its own. In content: one name or a list.
ENGINE_ENUM(BodyConstraints, None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
            FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezePosition = 14, FreezeRotation = 112,
            FreezeAll = 126);

constexpr BodyConstraints operator|(BodyConstraints first, BodyConstraints second) {
    return static_cast<BodyConstraints>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool HasAny(BodyConstraints constraints, BodyConstraints flags) {
    return (static_cast<int>(constraints) & static_cast<int>(flags)) != 0;
}

ENGINE_PLAIN_CODEC(BodyConstraints);

}  // namespace engine
