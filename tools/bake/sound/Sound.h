#pragma once

#include <string>
#include <vector>

#include "bake/recipe/Value.h"

namespace bake {

using Samples = std::vector<float>;

struct Sound {
    int Rate = 32000;               ///< samples a second
    std::vector<Samples> Channels;  ///< one or two, equally long, within -1..1
};

/// Mixes a recipe's layers. A loop is periodic by construction, so it needs no cross-fade.
Sound BuildSound(const Value& recipe);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Sound& sound);

/// A line with the sound's length, peak and loudness.
std::string Describe(const Sound& sound);

}  // namespace bake
