#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"

namespace engine {

/// A PCG32 random source: a seed gives the same numbers everywhere. The game shares `Service<Random>()`.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    std::uint32_t NextBits();
    /// In 0..1, never quite 1.
    float Value();
    /// Excludes `max`, also when it is the smaller; gives `min` for an empty range.
    int Range(int min, int max);
    float Range(float min, float max);
    /// A valid index into a list of that size, which must not be 0.
    std::size_t Index(std::size_t size) { return static_cast<std::size_t>(Range(0, static_cast<int>(size))); }

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    Vector2 OnUnitCircle();

    std::uint64_t _state = 0;
};

}  // namespace engine
