/*
 * Rounds float channels to bytes on the way in and divides them by 255 on the way out.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

/// A `Color` in four bytes, as vertices and pictures hold it.
struct PackedColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr PackedColor() = default;
    constexpr PackedColor(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    constexpr Color Unpacked() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const PackedColor&) const = default;

private:
    static constexpr uint8_t Pack(float channel) {
        // Testing for above 0 also sends NaN to 0; 0.5 gives 127.5 + 0.5 = 128.
        return channel > 0 ? static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f) : 0;
    }
};

}  // namespace engine
