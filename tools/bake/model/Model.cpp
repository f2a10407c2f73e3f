/*
 * Turns a parsed recipe into a model and prints a table of the result. Materials are read first,
 * since the recipe's style looks them up by name; then the parts are declared, and only then are
 * they filled with triangles. Faces carry the name of their part until `FillPart` sorts them into
 * the right mesh, whereas parents and materials are held as indices, so neither list may be
 * reordered once built. Simplification comes last, when no shape can add to a part any more.
 */
#include "bake/model/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "bake/model/Shapes.h"
#include "bake/model/Simplify.h"

namespace bake {
namespace {

// The order of the table becomes the order of the slots, which faces refer to by index. A key that
// is left out falls back to the default that `Material` gives the field.
std::vector<Material> ReadMaterials(const Value& table) {
    std::vector<Material> materials;
    for (const auto& [name, source] : table.Entries()) {
        source.Allow({"colour", "alpha", "metallic", "roughness", "emission", "unlit", "tile"});
        Material& material = materials.emplace_back();
        material.Name = name;
        material.Colour = source["colour"].Colour(material.Colour);
        material.Alpha = source["alpha"].Number(material.Alpha);
        material.Metallic = source["metallic"].Number(material.Metallic);
        material.Roughness = source["roughness"].Number(material.Roughness);
        material.Emission = source["emission"].Colour(material.Emission);
        material.Unlit = source["unlit"].Flag();
        material.Tile = source["tile"].Number(material.Tile);
    }
    // A style starts out with material 0, so that slot has to exist even in a recipe without
    // materials.
    if (materials.empty()) materials.emplace_back();
    return materials;
}

// `place` only tells the error which part of the recipe is at fault; it plays no role in the
// search.
size_t FindPart(const Model& model, const std::string& name, const Value& place) {
    const auto part = std::ranges::find(model.Parts, name, &Part::Name);
    if (part == model.Parts.end()) place.Fail(fmt::format("there is no part '{}'", name));
    return size_t(part - model.Parts.begin());
}

// Called a second time with `mirrored` for a part that has a twin. A pivot of (0.8, 0.3, 1) then
// becomes (-0.8, 0.3, 1), and axes of (10, 20, 30) become (10, -20, -30).
void DeclarePart(Model& model, const Value& source, bool mirrored) {
    const auto named = [&](const Value& name) { return mirrored ? MirroredName(name.Text()) : name.Text(); };
    const float side = mirrored ? -1 : 1;
    Part part;
    part.Name = named(source["name"]);
    if (std::ranges::count(model.Parts, part.Name, &Part::Name) > 0)
        source.Fail(fmt::format("there are two parts named '{}'", part.Name));
    // Only parts declared so far are searched, and this one is not among them yet. A parent thus
    // has a lower index than its children, which rules out cycles.
    if (source["parent"]) part.Parent = FindPart(model, named(source["parent"]), source["parent"]);
    part.Pivot = source["pivot"].Vec3(part.Pivot) * glm::vec3(side, 1, 1);
    // A reflection in x keeps the sense of a turn about x and reverses turns about y and z.
    part.Rotation = source["axes"].Vec3(part.Rotation) * glm::vec3(1, side, side);
    part.Pictured = source["pictured"].Flag(true);
    part.Exported = source["exported"].Flag(true);
    if (part.Exported && part.Parent && !model.Parts[*part.Parent].Exported) source.Fail("the parent is not exported");
    model.Parts.push_back(std::move(part));
}

void FillPart(Model& model, const Value& source, const std::string& name, const Style& style) {
    Mesh mesh = BuildShapes(source["shapes"], style.Refined(source, model), model);
    // Faces that a shape or a cut gave to another part keep that name. The rest must be named
    // before mirroring, because `Mirrored` derives the twin's name from the face's own.
    for (Face& face : mesh)
        if (face.Part.empty()) face.Part = name;
    if (source["mirror"].Flag()) Append(mesh, Mirrored(mesh));
    // The part is looked up for each face, so one list of shapes can feed several parts, and a
    // name that was never declared fails here.
    for (const Face& face : mesh) Append(model.Parts[FindPart(model, face.Part, source)].Triangles, Triangulated(face));
}

std::string Format(glm::vec3 vector) {
    // Adding 0 turns a negative zero into a plain one: -0.0004 rounds to -0 and would otherwise be
    // printed with its sign.
    const glm::vec3 shown = glm::round(vector * 1000.0f) / 1000.0f + 0.0f;
    return fmt::format("[{:g}, {:g}, {:g}]", shown.x, shown.y, shown.z);
}

std::string DescribeMesh(const Model& model, const Part& part) {
    // Bounds are measured along the part's own axes, so a turned part shows its true length and
    // not that of a box around it in model space.
    const glm::mat4 toPart = glm::inverse(part.Frame());
    // The bounds start inside out, so the first corner sets both. A part without triangles would
    // keep them that way, which is why `Describe` does not call this for one.
    glm::vec3 low(std::numeric_limits<float>::max()), high = -low;
    std::set<size_t> used;
    for (const Face& face : part.Triangles) {
        used.insert(face.Material);
        for (const Corner& corner : face.Corners) {
            const glm::vec3 local = toPart * glm::vec4(corner.Position, 1);
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    std::string text = fmt::format(" centre {} size {} triangles {} slots", Format((low + high) / 2.0f),
                                   Format(high - low), part.Triangles.size());
    for (const size_t material : used) text += " " + model.Materials[material].Name;
    return text;
}

}  // namespace

glm::mat4 Part::Frame() const {
    // The rotation applies first and the shift second, so the part's origin lands exactly on the
    // pivot.
    return glm::translate(glm::mat4(1), Pivot) * EulerRotation(Rotation);
}

size_t Model::FindMaterial(const Value& name) const {
    const auto material = std::ranges::find(Materials, name.Text(), &Material::Name);
    if (material == Materials.end()) name.Fail(fmt::format("there is no material '{}'", name.Text()));
    return size_t(material - Materials.begin());
}

Model BuildModel(const Value& recipe) {
    recipe.Allow({"params", "variants", "materials", "parts", "shapes", "simplify", "icon"}, Style::Keys);
    Model model;
    model.Materials = ReadMaterials(recipe["materials"]);
    const Style style = Style().Refined(recipe, model);

    // All parts are declared first, because a cut may hand faces to any of them.
    if (recipe["shapes"]) model.Parts.emplace_back().Name = "Body";
    const std::vector<Value> parts = recipe["parts"].Steps();
    for (const Value& part : parts) {
        part.Allow({"name", "parent", "pivot", "axes", "mirror", "pictured", "exported", "shapes"}, Style::Keys);
        DeclarePart(model, part, false);
        // The twin directly follows its original, so later parts can name either of them as their
        // parent.
        if (part["mirror"].Flag()) DeclarePart(model, part, true);
    }
    if (model.Parts.empty()) recipe.Fail("a model needs 'shapes' or 'parts'");

    if (recipe["shapes"]) FillPart(model, recipe, "Body", style);
    // The twin is not filled on its own: its faces come out of the mirroring in `FillPart`.
    for (const Value& part : parts) FillPart(model, part, part["name"].Text(), style);
    if (const Value longestEdge = recipe["simplify"])
        for (Part& part : model.Parts) Simplify(part.Triangles, longestEdge.Number());
    return model;
}

std::string Describe(const Model& model) {
    std::string text;
    for (const Part& part : model.Parts) {
        if (!part.Exported) continue;
        text += fmt::format("  {:<16} pivot {}", part.Name, Format(part.Pivot));
        if (part.Rotation != glm::vec3(0)) text += " axes " + Format(part.Rotation);
        if (part.Parent) {
            const Part& parent = model.Parts[*part.Parent];
            // The frame of the parent is undone to get the pivot in its space. With an unturned
            // parent at (0, 1, 0), a pivot of (0.5, 1.2, 0) is shown as [0.5, 0.2, 0].
            text += fmt::format(" in {} at {}", parent.Name,
                                Format(glm::inverse(parent.Frame()) * glm::vec4(part.Pivot, 1)));
        }
        if (!part.Triangles.empty()) text += DescribeMesh(model, part);
        text += '\n';
    }
    return text;
}

}  // namespace bake
