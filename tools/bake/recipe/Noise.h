#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace bake {

/// Scrambles the bits. All randomness of the baker comes from here, so every machine bakes the same bytes.
constexpr uint32_t Scramble(uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU + 0x9e3779b9U;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    return bits ^ (bits >> 16);
}

/// A number in 0..1 that depends only on the arguments.
constexpr float Chance(int a, int b = 0, int c = 0, int d = 0) {
    const uint32_t bits = Scramble(uint32_t(a) + Scramble(uint32_t(b) + Scramble(uint32_t(c) + Scramble(uint32_t(d)))));
    return float(bits >> 8) / float(1 << 24);
}

/// Four octaves of value noise in 0..1, with features about one unit wide.
float CloudNoise(glm::vec2 point);

/// The distance to the nearest border between irregular cells about one unit wide.
float CellBorderDistance(glm::vec2 point);

}  // namespace bake
