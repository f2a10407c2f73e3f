#pragma once

#include <glm/vec2.hpp>

#include "bake/image/Image.h"
#include "bake/sound/Sound.h"

namespace bake {

/// Time runs to the right and pitch upwards, from 30 Hz over nine octaves; brightness spans 70 dB.
Image DrawSpectrogram(const Sound& sound, glm::ivec2 size);

}  // namespace bake
