/*
 * Builds two patterns from the values that Chance gives for whole-numbered cells, blending them
 * into clouds or using them to scatter points whose borders are measured.
 */
#include "bake/recipe/Noise.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace bake {

float CloudNoise(glm::vec2 point) {
    float sum = 0;
    // The four weights, 8/15, 4/15, 2/15 and 1/15, add up to 1, so the sum stays within the range
    // of Chance.
    float weight = 8.0f / 15;
    for (int octave = 0; octave < 4; ++octave, weight /= 2, point *= 2.0f) {
        const glm::ivec2 cell(glm::floor(point));
        const glm::vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
        const auto row = [&](int y) {
            return glm::mix(Chance(cell.x, y, octave), Chance(cell.x + 1, y, octave), blend.x);
        };
        sum += weight * glm::mix(row(cell.y), row(cell.y + 1), blend.y);
    }
    return sum;
}

float CellBorderDistance(glm::vec2 point) {
    std::array<glm::vec2, 9> sites;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(point)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        sites[size_t(i)] = glm::vec2(cell) + glm::vec2(Chance(cell.x, cell.y, 1), Chance(cell.x, cell.y, 2)) - point;
    }
    const glm::vec2 nearest = std::ranges::min(sites, {}, [](glm::vec2 site) { return glm::dot(site, site); });
    float distance = 1;
    // Measures to the line halfway between two sites: with the nearest at (0.2, 0) and another at
    // (-0.6, 0) it is 0.2 away. The nearest itself is skipped, as its difference would be a zero
    // vector.
    for (const glm::vec2 site : sites)
        if (site != nearest)
            distance = std::min(distance, glm::dot((site + nearest) / 2.0f, glm::normalize(site - nearest)));
    return distance;
}

}  // namespace bake
