/*
 * Builds a rounded box in two stages. A flat box of roughly the right size is covered with a grid,
 * whose points are first pulled onto rounded edges and then scaled to a unit box. `Profiles` bends
 * that unit box into the drawn shape, so bevels and cells are sized for the middle of the shell
 * and stretch with the curves elsewhere.
 */
#include "bake/model/Shell.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "bake/recipe/Curve.h"

namespace bake {
namespace {

/// Maps the unit box (x in -1..1, y and z in 0..1) onto the drawn shape.
struct Profiles {
    explicit Profiles(const Value& shell)
        : Rear(shell["rear"]),
          Front(shell["front"]),
          Bottom(shell["bottom"]),
          Top(shell["top"]),
          Width(shell["width"]),
          Side(shell["side"], 1),
          Crown(shell["crown"], 0),
          Bow(shell["bow"].Vec2({0, 0})) {}

    glm::vec3 Shape(glm::vec3 unit) const {
        // The square is 0 in the middle and 1 at both sides, so the sweep is symmetric. A rear bow
        // of 0.1 moves the surface by 0.025 halfway out and by 0.1 at the side.
        const float sweep = unit.x * unit.x;
        // z comes first, because the width, the bottom and the top are looked up by it.
        const float z = glm::mix(Rear(unit.y) + Bow.x * sweep, Front(unit.y) - Bow.y * sweep, unit.z);
        return {unit.x * Width(z) * Side(unit.y), glm::mix(Bottom(z), Top(z) + Crown(std::abs(unit.x)), unit.y), z};
    }

    glm::vec3 Size() const {
        const float middle = (Front(0.5f) + Rear(0.5f)) / 2;
        return {2 * Width(middle), Top(middle) - Bottom(middle), Front(0.5f) - Rear(0.5f)};
    }

    Curve Rear, Front;         ///< z by fraction of the height
    Curve Bottom, Top, Width;  ///< by z
    Curve Side;                ///< share of the width by fraction of the height
    Curve Crown;               ///< added to the top, by fraction of the width
    glm::vec2 Bow;             ///< how far the rear and the front corners are swept in
};

/// Grid lines along one axis of the flat box; those in a bevel end up at equal angles once it is rounded.
std::vector<float> GridLines(float size, float lowBevel, float highBevel, float cell, int steps) {
    const auto inset = [&](float bevel, int step) {
        // Step 0 lies on the outer edge and step `steps` would lie at the full bevel. For a bevel
        // of 0.1 in 2 steps, the lines are at 0 and about 0.059; the tangent makes up for the
        // later projection onto the arc.
        return bevel * (1 - std::tan(glm::quarter_pi<float>() * float(steps - step) / float(steps)));
    };
    std::vector<float> lines;
    // A bevel of 0 adds no lines, as they would all coincide at 0. The line at the full bevel is
    // left to the cells below.
    for (int step = 0; step < steps && lowBevel > 0; ++step) lines.push_back(inset(lowBevel, step));
    // The cell size is only a wish: 0.8 between the bevels with cells of 0.3 gives 3 cells. There
    // is at least one.
    const int cells = std::max(1, int(std::lround((size - lowBevel - highBevel) / cell)));
    for (int i = 0; i <= cells; ++i) lines.push_back(glm::mix(lowBevel, size - highBevel, float(i) / float(cells)));
    // Counts down so that the lines go on ascending up to `size`.
    for (int step = steps - 1; step >= 0; --step) lines.push_back(size - inset(highBevel, step));
    return lines;
}

}  // namespace

Mesh BuildShell(const Value& shell) {
    shell.Allow({"rear", "front", "bottom", "top", "width", "side", "crown", "bow", "bevel", "steps", "cell", "open"});
    const Profiles profiles(shell);
    const glm::vec3 size = profiles.Size();
    if (std::min({size.x, size.y, size.z}) <= 0) shell.Fail("the shell is inside out in its middle");
    const bool open = shell["open"].Flag();
    // The lower limit keeps the division by the bevel in `cornerAt` away from zero; the upper one
    // leaves a flat strip between opposite bevels.
    const glm::vec3 bevel = glm::clamp(shell["bevel"].Vec3(glm::vec3(0.05f)), size * 0.001f, size * 0.49f);
    // Without a bevel at the bottom, the walls of an open shell run straight down to the rim.
    const glm::vec3 lowBevel(bevel.x, open ? 0 : bevel.y, bevel.z);
    const glm::vec3 cell = glm::max(shell["cell"].Vec3(glm::vec3(0.2f)), size / 200.0f);
    const int steps = shell["steps"].Integer(1, 1, 8);

    const auto cornerAt = [&](glm::vec3 flat) {
        const glm::vec3 core = glm::clamp(flat, lowBevel, size - bevel);
        Corner corner;
        // In units of the bevel the offset from the core becomes a direction, so the edge turns
        // into a quarter of an ellipse even where bevels differ by axis. A box corner, offset (1,
        // 1, 1), is pulled in to about 0.58 of the bevel on each axis; points on the flat sides
        // stay put.
        corner.Fitted = (core + Direction((flat - core) / bevel) * bevel) / size;
        corner.Fitted.x = corner.Fitted.x * 2 - 1;
        corner.Position = profiles.Shape(corner.Fitted);
        return corner;
    };

    Mesh mesh;
    for (int side = 0; side < 6; ++side) {
        // Taking the axes in cyclic order makes u x v point along `axis`, so the quads face
        // outwards on the high side and need a flip on the low one.
        const int axis = side / 2, u = (axis + 1) % 3, v = (axis + 2) % 3;
        const bool high = side % 2 == 1;
        if (open && axis == 1 && !high) continue;
        // The lines depend only on the axis, so sides that share an edge have matching corners
        // along it.
        const std::vector<float> us = GridLines(size[u], lowBevel[u], bevel[u], cell[u], steps);
        const std::vector<float> vs = GridLines(size[v], lowBevel[v], bevel[v], cell[v], steps);
        const auto at = [&](size_t i, size_t j) {
            glm::vec3 flat = high ? size : glm::vec3(0);
            flat[u] = us[i];
            flat[v] = vs[j];
            return cornerAt(flat);
        };
        for (size_t i = 0; i + 1 < us.size(); ++i) {
            for (size_t j = 0; j + 1 < vs.size(); ++j) {
                Face face;
                face.Corners = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                if (!high) face.Flip();
                AddFace(mesh, std::move(face));
            }
        }
    }
    return mesh;
}

}  // namespace bake
