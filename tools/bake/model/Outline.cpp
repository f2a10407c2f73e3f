/*
 * Reads flat figures from a recipe and offers two operations on them, insetting and rounding.
 * `ReadOutline` settles the winding at the end, and `Inset` depends on it, since it takes the left
 * of each edge as the inside. `Rounded` works on paths in space, so a figure passes through it at
 * z = 0 and is flattened again.
 */
#include "bake/model/Outline.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace bake {
namespace {

Outline ReadPoints(const Value& list) {
    Outline outline;
    for (const Value& point : list.Items()) outline.push_back(point.Vec2());
    return outline;
}

Outline ReadFigure(const Value& figure) {
    figure.Allow({"points", "rect", "circle", "centre", "sides", "symmetric", "round", "steps"});
    Outline outline;
    if (figure["circle"]) {
        const glm::vec2 radius = figure["circle"].Vec2();
        const int sides = figure["sides"].Integer(12, 3, 256);
        for (int i = 0; i < sides; ++i) {
            // The half step puts an edge, not a corner, at the bottom. With 4 sides the first
            // corner is at 45 degrees, which gives an upright square.
            const float angle = glm::two_pi<float>() * (float(i) + 0.5f) / float(sides);
            outline.push_back(radius * glm::vec2(std::sin(angle), -std::cos(angle)));
        }
    } else if (figure["rect"]) {
        const glm::vec2 half = figure["rect"].Vec2() / 2.0f;
        outline = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else {
        outline = ReadPoints(figure["points"]);
    }
    // Walking backwards continues the contour down the other side. Points on the axis are not
    // doubled: (0, 0), (1, 0), (0, 1) gains only (-1, 0).
    if (figure["symmetric"].Flag())
        for (size_t i = outline.size(); i-- > 0;)
            if (outline[i].x != 0) outline.emplace_back(-outline[i].x, outline[i].y);

    Ring path;
    const glm::vec2 centre = figure["centre"].Vec2({0, 0});
    // The centre is added after mirroring, so the figure is symmetric about its own middle,
    // wherever it is placed.
    for (const glm::vec2 point : outline) path.emplace_back(point + centre, 0);
    path = Rounded(path, figure["round"].Number(0), figure["steps"].Integer(2, 1, 32), true);
    return {path.begin(), path.end()};
}

}  // namespace

Outline ReadOutline(const Value& source) {
    Outline outline = source.IsList() ? ReadPoints(source) : ReadFigure(source);
    float area = 0;
    // The sum is twice the signed area, positive if counter-clockwise. An empty list sums to 0 and
    // fails as well.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area == 0) source.Fail("the outline encloses nothing");
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    const auto inwards = [&](size_t edge) {
        const glm::vec2 along = outline[(edge + 1) % outline.size()] - outline[edge % outline.size()];
        return glm::vec2(Direction({-along.y, along.x, 0}));
    };
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        // Adding the size first keeps the unsigned index from wrapping below zero at the first
        // corner.
        const glm::vec2 before = inwards(i + outline.size() - 1);
        const glm::vec2 after = inwards(i);
        // Moves the corner to where the two shifted edges meet: normals (1, 0) and (0, 1) at
        // distance 0.1 give (0.1, 0.1). The lower limit of 0.25 stops a sharp spike from shooting
        // far away, at the price of a smaller inset there.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.25f));
    }
    return inset;
}

Ring Rounded(const Ring& path, float reach, int steps, bool closed) {
    if (reach <= 0) return path;
    Ring rounded;
    for (size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 corner = path[i];
        if (!closed && (i == 0 || i + 1 == path.size())) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](glm::vec3 other) {
            // Each bend takes at most 0.45 of an edge, so the bends at its two ends cannot
            // overlap. On an edge of 1 with a reach of 0.6, they leave 0.1 straight.
            return corner + Direction(other - corner) * std::min(reach, 0.45f * glm::distance(other, corner));
        };
        const glm::vec3 from = towards(path[(i + path.size() - 1) % path.size()]);
        const glm::vec3 to = towards(path[(i + 1) % path.size()]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            // A quadratic Bézier curve with the corner as its control point, so the bend leaves
            // and joins the edges without a kink. Each corner yields `steps` + 1 points.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

}  // namespace bake
