#pragma once

#include "bake/image/Image.h"
#include "bake/model/Model.h"

namespace bake {

/// Where a model is pictured from. It is always framed to fill the picture.
struct Viewpoint {
    glm::ivec2 Size{512, 320};  ///< pixels
    float Yaw = 52;             ///< degrees from straight ahead of the model towards its right
    float Pitch = 14;           ///< degrees above the horizon
    bool Shadow = true;         ///< on the ground under it

    static Viewpoint Read(const Value& icon);
};

/// Draws a model in studio light on a clear background, without a graphics device.
Image DrawPortrait(const Model& model, const Viewpoint& viewpoint);

}  // namespace bake
