/*
 * Builds meshes from nested lists of shapes by recursion: a group or an include leads back to
 * `BuildShapes`, while a solid ends the descent. Style is handed down and refined at each level;
 * modifiers are applied on the way back up, to the finished mesh of the level below. Their order
 * in `BuildShape` is fixed, and everything before `Place` works in the shape's own coordinates.
 */
#include "bake/model/Shapes.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "bake/model/Cut.h"
#include "bake/model/Solids.h"
#include "bake/recipe/Formula.h"
#include "bake/recipe/Noise.h"

namespace bake {
namespace {

const Value::Keys ModifierKeys{"material", "colour", "shading", "jitter", "warp", "seed",   "cuts",     "blend",
                               "mottle",   "part",   "scale",   "rotate", "at",   "mirror", "two_sided"};

float ChanceAt(glm::vec3 place, int seed) {
    // `PlaceKey` rounds to a tenth of a millimetre, so dividing by ten widens that to a
    // millimetre. Corners that coincide get the same number, which keeps neighbouring faces joined
    // when they are jittered.
    const auto [x, y, z] = PlaceKey(place / 10.0f);
    return Chance(x, y, z, seed);
}

void Jitter(Mesh& mesh, glm::vec3 reach, int seed) {
    for (Face& face : mesh) {
        for (Corner& corner : face.Corners) {
            // Three numbers per seed keep the axes and neighbouring seeds apart: seed 2 uses 6 to
            // 8, seed 3 uses 9 to 11. All three are drawn from the old position, before the sum is
            // stored.
            const auto chance = [&](int axis) { return ChanceAt(corner.Position, seed * 3 + axis) * 2 - 1; };
            corner.Position += reach * glm::vec3(chance(0), chance(1), chance(2));
        }
    }
}

void Warp(Mesh& mesh, const Value& formulas) {
    std::vector<Formula> axes;
    for (const Value& formula : formulas.Items()) axes.emplace_back(formula, Value::Keys{"x", "y", "z"});
    if (axes.size() != 3) formulas.Fail("expected three formulas");
    for (Face& face : mesh) {
        for (Corner& corner : face.Corners) {
            // The inputs are copied, so each formula sees the place before the warp, whatever the
            // others return.
            const Formula::Inputs place{corner.Position.x, corner.Position.y, corner.Position.z};
            corner.Position = {axes[0](place), axes[1](place), axes[2](place)};
            // The length is not finite as soon as one coordinate is infinite or not a number, so a
            // single test covers the three.
            if (!std::isfinite(glm::length(corner.Position))) formulas.Fail("the result is not finite everywhere");
        }
    }
}

void Blend(Mesh& mesh, const Value& blend) {
    blend.Allow({"colour", "by"});
    const glm::vec3 colour = blend["colour"].Colour();
    // The names are in the order in which the values are passed below. `up` is the height of the
    // normal, so normals must be computed before blending.
    const Formula share(blend["by"], {"x", "y", "z", "up"});
    for (Face& face : mesh) {
        for (Corner& corner : face.Corners) {
            const glm::vec3 p = corner.Position;
            corner.Colour =
                glm::mix(corner.Colour, colour, glm::clamp(share({p.x, p.y, p.z, corner.Normal.y}), 0.0f, 1.0f));
        }
    }
}

void Mottle(Mesh& mesh, float amount, int seed) {
    for (Face& face : mesh) {
        // Drawn once for the face's centre, so a face keeps one brightness throughout. With an
        // amount of 0.1, a chance of 0.75 gives 1.05.
        const float brightness = 1 + amount * (ChanceAt(face.Centre(), seed) * 2 - 1);
        for (Corner& corner : face.Corners) corner.Colour = glm::clamp(corner.Colour * brightness, 0.0f, 1.0f);
    }
}

/// Returns whether any corner moved.
bool Deform(Mesh& mesh, const Value& shape, int seed) {
    if (shape["warp"]) Warp(mesh, shape["warp"]);
    if (shape["jitter"]) {
        // Corners that move independently would bend a larger polygon out of its plane; a triangle
        // stays flat. The exchange empties the mesh so that the pieces can be appended to it.
        for (const Face& face : std::exchange(mesh, {})) Append(mesh, Triangulated(face));
        Jitter(mesh, shape["jitter"].Vec3(), seed);
    }
    return shape["warp"] || shape["jitter"];
}

Mesh BuildSolid(const Value& shape, const Style& style) {
    // The kind of solid is given by which key is present; if there are several, the first in the
    // order of `Solids()` is taken.
    const auto solid = std::ranges::find_if(Solids(), [&](const Solid& kind) { return bool(shape[kind.Name]); });
    if (solid == Solids().end()) {
        std::string kinds = "shapes include";
        for (const Solid& kind : Solids()) kinds.append(" ").append(kind.Name);
        shape.Fail("a shape needs one of: " + kinds);
    }
    Value::Keys keys = solid->Options;
    keys.push_back(solid->Name);
    shape.Allow(keys, ModifierKeys);

    Mesh mesh = solid->Build(shape);
    if (mesh.empty()) shape.Fail("the shape has no faces");
    for (Face& face : mesh) {
        face.Material = style.Material;
        for (Corner& corner : face.Corners) corner.Colour = style.Colour;
    }
    return mesh;
}

Mesh BuildGroup(const Value& shape, const Style& style, const Model& model) {
    if (!shape["include"]) {
        shape.Allow({"shapes"}, ModifierKeys);
        return BuildShapes(shape["shapes"], style, model);
    }
    shape.Allow({"include", "with"}, ModifierKeys);
    const Value file = shape.Included();
    file.Allow({"params", "shapes"}, Style::Keys);
    // The file's own style is applied on top of the style of the shape that includes it, so where
    // both set something, the file wins.
    return BuildShapes(file["shapes"], style.Refined(file, model), model);
}

void Place(Mesh& mesh, const Value& shape) {
    const glm::vec3 scale = shape["scale"].Vec3(glm::vec3(1));
    // The product is 0 as soon as one axis is. Negative factors pass.
    if (scale.x * scale.y * scale.z == 0) shape["scale"].Fail("a scale of 0 leaves nothing");
    const glm::mat4 moved = glm::translate(glm::mat4(1), shape["at"].Vec3(glm::vec3(0)));
    // Read from right to left: scale, then rotate, then move. The offset is therefore neither
    // scaled nor turned.
    Transform(mesh, glm::scale(moved * EulerRotation(shape["rotate"].Vec3(glm::vec3(0))), scale));
}

Mesh BuildShape(const Value& shape, const Style& inherited, const Model& model) {
    const Style style = inherited.Refined(shape, model);
    const int seed = shape["seed"].Integer(0, -1000000, 1000000);
    const bool isGroup = shape["shapes"] || shape["include"];
    Mesh mesh = isGroup ? BuildGroup(shape, style, model) : BuildSolid(shape, style);
    // Members of a group already have normals, made with their own crease angles. They are
    // recomputed with the group's angle only if the group was deformed.
    if (Deform(mesh, shape, seed) || !isGroup) ComputeNormals(mesh, style.CreaseDegrees);

    if (shape["blend"]) Blend(mesh, shape["blend"]);
    if (shape["mottle"]) Mottle(mesh, shape["mottle"].Number(), seed);
    if (shape["cuts"]) ApplyCuts(mesh, shape["cuts"], model);
    // A part named further inside wins over one named outside. Faces still without a name get
    // theirs in `FillPart`.
    for (Face& face : mesh)
        if (face.Part.empty()) face.Part = shape["part"].Text("");
    if (shape["two_sided"].Flag()) {
        // Copied after the cuts, so that the back has the same openings as the front.
        Mesh back = mesh;
        std::ranges::for_each(back, &Face::Flip);
        Append(mesh, std::move(back));
    }
    Place(mesh, shape);
    // Mirroring follows placement, so the plane is x = 0 of the surrounding group and not the
    // middle of the shape.
    if (shape["mirror"].Flag()) Append(mesh, Mirrored(mesh));
    return mesh;
}

}  // namespace

Style Style::Refined(const Value& source, const Model& model) const {
    Style style = *this;
    if (source["material"]) style.Material = model.FindMaterial(source["material"]);
    style.Colour = source["colour"].Colour(Colour);
    if (const Value shading = source["shading"])
        style.CreaseDegrees = shading.Text() == "flat" ? 0 : shading.Text() == "smooth" ? 89 : shading.Number();
    return style;
}

Mesh BuildShapes(const Value& list, const Style& style, const Model& model) {
    Mesh mesh;
    for (const Value& shape : list.Steps()) Append(mesh, BuildShape(shape, style, model));
    return mesh;
}

}  // namespace bake
