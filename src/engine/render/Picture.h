#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// RGBA pixels in memory, top row first.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Bytes;

    /// Throws with the reason if the bytes are not a PNG file, or one too large to draw.
    static Picture FromPng(std::span<const uint8_t> file);
    /// Throws, naming the file, if it cannot be written.
    void SavePng(const std::string& path) const;

    /// x and y count from the top left.
    Color At(int x, int y) const;
};

}  // namespace engine
