/*
 * Gives repeatable 2D noise by giving each whole-numbered grid corner a fixed slope chosen by
 * hashing its coordinates. A sample blends the influence of its cell's four corners, first along x
 * and then along y, and shifts the result into 0..1. The layered form sums such samples at
 * doubling frequencies and divides by the total weight.
 */
#include "engine/math/Noise.h"

#include "engine/math/Hash.h"
#include "engine/math/Vector2.h"

namespace engine {
namespace {

float CornerInfluence(std::uint32_t column, std::uint32_t row, Vector2 offset) {
    // None lies along an axis, so noise sampled along a grid line is never flat.
    constexpr float Long = 0.9238795f, Short = 0.3826834f;
    constexpr Vector2 Slopes[] = {{Long, Short},   {Short, Long},   {-Short, Long}, {-Long, Short},
                                  {-Long, -Short}, {-Short, -Long}, {Short, -Long}, {Long, -Short}};
    // Hashing the row before adding the column keeps cells such as (1, 2) and (2, 1) from sharing
    // a sum.
    return Dot(Slopes[MixBits(column + MixBits(row)) % 8], offset);
}

float Fade(float t) {
    // Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const Vector2 inCell(x - std::floor(x), y - std::floor(y));
    const float across = Fade(inCell.x);
    const float lower =
        Lerp(CornerInfluence(column, row, inCell), CornerInfluence(column + 1, row, inCell - Vector2::Right), across);
    const float upper = Lerp(CornerInfluence(column, row + 1, inCell - Vector2::Up),
                             CornerInfluence(column + 1, row + 1, inCell - Vector2::One), across);
    constexpr float ToHalfRange = 0.7071068f;
    return Clamp01(0.5f + Lerp(lower, upper, Fade(inCell.y)) * ToHalfRange);
}

float FractalNoise(float x, float y, int octaves) {
    float sum = 0;
    float totalWeight = 0;
    float frequency = 1;  // doubled exactly from one octave to the next
    for (int octave = 0; octave < octaves; ++octave, frequency *= 2) {
        sum += PerlinNoise(x * frequency, y * frequency) / frequency;
        totalWeight += 1 / frequency;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; with none, the middle value avoids 0 / 0.
    return totalWeight > 0 ? sum / totalWeight : 0.5f;
}

}  // namespace engine
