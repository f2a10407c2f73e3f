#pragma once

#include <vector>

#include "bake/recipe/Value.h"

namespace bake {

struct Note {
    float Start = 0;        ///< s
    float Seconds = 0;      ///< held, before the release
    float Frequency = 440;  ///< Hz
    float Strength = 1;
};

/// When a layer sounds: its `notes`, or else once from `start` for `length`. In a loop the notes repeat to fill it.
std::vector<Note> ReadScore(const Value& layer, float soundSeconds, bool loops);

}  // namespace bake
