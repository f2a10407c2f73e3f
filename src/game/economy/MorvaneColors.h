/*
 * Holds the palette as constexpr functions, so a colour can be used in constant expressions and
 * does not depend on the order in which globals are initialised. The channels are red, green and
 * blue, with 1 as full strength; alpha is left to Color's own default.
 */
#pragma once

#include "engine/math/Color.h"

namespace Morvane::Scripts::Utilities {

/// The game's palette.
class MorvaneColors {
public:
    static constexpr engine::Color Blue() { return {0.2156863f, 0.4470588f, 1}; }
    static constexpr engine::Color Green() { return {0.402f, 0.812f, 0}; }
    static constexpr engine::Color Purple() { return {0.5749487f, 0.1745283f, 1}; }
    static constexpr engine::Color Orange() { return {1, 0.598f, 0}; }
    static constexpr engine::Color Red() { return {0.8156863f, 0, 0}; }
    static constexpr engine::Color Pink() { return {1, 0, 0.4313726f}; }
    static constexpr engine::Color Turquoise() { return {0.1803922f, 0.7686275f, 0.7137255f}; }
    static constexpr engine::Color DarkGrey() { return {0.189f, 0.201f, 0.245f}; }
    static constexpr engine::Color LightGrey() { return {0.782f, 0.806f, 0.887f}; }
};

}  // namespace Morvane::Scripts::Utilities
