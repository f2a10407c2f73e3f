/*
 * Applies a recipe's cuts to a mesh in order, each working on the faces that the previous ones
 * left. An outline becomes a convex prism; each face is split into the piece within, which is
 * treated, and the pieces around it, which stay as they were. Moved pieces get walls along the
 * prism's sides so that the surface stays closed. Seams are closed once, after the last cut.
 */
#include "bake/model/Cut.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "bake/model/Outline.h"

namespace bake {
namespace {

// Corners this close to a plane count as lying on it, and so belong to both of its sides.
constexpr float OnPlane = 2e-5f;
constexpr float LiningGap = 0.008f;  // m
constexpr float Far = 1e4f;          // m
const glm::vec3 Shadow(0.012f);

/// The directions of an outline's two coordinates and of the projection.
struct View {
    glm::vec3 Across, Up, Depth;
};

/// A convex region: the planes' positive sides.
struct Prism {
    std::vector<glm::vec4> Planes;  ///< the first is the near end
    // The coordinates that the planes are measured in. Corners carry both sets, so a prism can
    // select by fitted coordinates while the faces are still moved by position.
    glm::vec3 Corner::*Space = &Corner::Position;

    float Distance(glm::vec4 plane, const Corner& corner) const { return glm::dot(plane, glm::vec4(corner.*Space, 1)); }

    // A quick test: a face wholly behind one plane is outside. A face that passes by a corner of
    // the prism can still get through; Split then finds nothing inside it.
    bool Excludes(const Face& face) const {
        return std::ranges::any_of(Planes, [&](glm::vec4 plane) {
            return std::ranges::all_of(face.Corners, [&](const Corner& c) { return Distance(plane, c) <= OnPlane; });
        });
    }

    // Both ends must lie on the same plane. That tells an edge on the rim of the cut from one
    // shared with the next face inside it.
    bool Borders(const Corner& a, const Corner& b) const {
        return std::ranges::any_of(Planes, [&](glm::vec4 plane) {
            return std::abs(Distance(plane, a)) <= OnPlane && std::abs(Distance(plane, b)) <= OnPlane;
        });
    }

    /// Returns the piece of `face` within the prism, and adds the rest to `outside`.
    std::optional<Face> Split(Face face, Mesh& outside) const {
        Mesh pieces;
        Face inside = face;
        // Each plane slices off what lies behind it and hands the rest to the next plane, so the
        // pieces never overlap.
        for (const glm::vec4 plane : Planes) {
            const std::vector<Corner> corners = std::exchange(inside.Corners, {});
            // The corners were just moved out, so this copies only the material, part and other
            // properties of the face.
            Face piece = inside;
            for (size_t i = 0; i < corners.size(); ++i) {
                const Corner& next = corners[(i + 1) % corners.size()];
                const float here = Distance(plane, corners[i]), there = Distance(plane, next);
                if (here >= -OnPlane) inside.Corners.push_back(corners[i]);
                if (here <= OnPlane) piece.Corners.push_back(corners[i]);
                // Only an edge with ends strictly on opposite sides needs a new corner; otherwise
                // a corner on the plane would be doubled.
                if (std::min(here, there) >= -OnPlane || std::max(here, there) <= OnPlane) continue;
                // With distances 3 here and -1 there, the crossing lies 3 / 4 of the way along.
                // Both sides get the identical corner, so no gap opens.
                inside.Corners.push_back(Corner::Between(corners[i], next, here / (here - there)));
                piece.Corners.push_back(inside.Corners.back());
            }
            AddFace(pieces, std::move(piece));
        }
        // Nothing was inside after all, so the face is kept whole and the slices are dropped,
        // which avoids needless splits.
        if (inside.Corners.size() < 3) {
            outside.push_back(std::move(face));
            return std::nullopt;
        }
        Append(outside, std::move(pieces));
        return inside;
    }
};

/// What happens to the faces within a cut.
struct Treatment {
    std::optional<size_t> Only;  ///< the one material that is affected
    std::optional<size_t> Material;
    std::optional<glm::vec3> Colour;
    std::optional<glm::vec3> WallColour;
    std::optional<std::string> Part;
    float Lift = 0;     ///< m outwards; negative sinks
    float Backing = 0;  ///< m below the surface at which a dark copy stays behind
    bool Lining = false;
    bool Carve = false;
    bool Remove = false;
};

// Without a colour the corners keep their own.
void Paint(Face& face, std::optional<glm::vec3> colour) {
    for (Corner& corner : face.Corners) corner.Colour = colour.value_or(corner.Colour);
}

// Moves along Outward rather than Normal: ComputeNormals gives all corners at one place the same
// Outward, so neighbouring faces stay joined even across a crease.
Face Lifted(Face face, float distance) {
    for (Corner& corner : face.Corners) corner.Position += corner.Outward * distance;
    return face;
}

// Drops each corner perpendicularly onto the plane, which needs a plane with a unit normal. The
// face then looks along that normal.
Face Flattened(Face face, glm::vec4 plane) {
    for (Corner& corner : face.Corners) {
        corner.Position -= glm::vec3(plane) * glm::dot(plane, glm::vec4(corner.Position, 1));
        corner.Normal = plane;
    }
    return face;
}

/// Closes the gap between the rim of the cut and the face that was moved away from it. Walls look like `from`.
void AddWalls(Mesh& mesh, const Prism& prism, const Face& from, const Face& to, std::optional<glm::vec3> colour) {
    // `from` and `to` must match corner by corner, as Lifted and Flattened leave them. Edges off
    // the prism's planes are skipped because the neighbouring piece moves with them.
    for (size_t i = 0; i < from.Corners.size(); ++i) {
        const size_t next = (i + 1) % from.Corners.size();
        if (!prism.Borders(from.Corners[i], from.Corners[next])) continue;
        Face wall = from;
        // This order makes the walls of a raised face look away from it and those of a sunk one
        // look into the recess. Where nothing moved, the wall has no area and AddFace drops it.
        wall.Corners = {from.Corners[i], from.Corners[next], from.Corners[next], from.Corners[i]};
        wall.Corners[2].Position = to.Corners[next].Position;
        wall.Corners[3].Position = to.Corners[i].Position;
        const glm::vec3 normal = Direction(wall.Area());
        for (Corner& corner : wall.Corners) corner.Normal = normal;
        Paint(wall, colour);
        AddFace(mesh, std::move(wall));
    }
}

void AddBacking(Mesh& mesh, const Prism& prism, Face face, float depth) {
    // Marked before the walls are made, so that they inherit it. Later cuts then pass over the
    // backing unless they carve or remove.
    face.Inner = true;
    Paint(face, Shadow);
    AddWalls(mesh, prism, face, Lifted(face, -depth), std::nullopt);
    AddFace(mesh, Lifted(face, -depth));
}

// A dark copy just beneath the surface, flipped so that it is seen from behind.
void AddLining(Mesh& mesh, const Face& face) {
    Face lining = Lifted(face, -LiningGap);
    lining.Inner = true;
    lining.Flip();
    Paint(lining, Shadow);
    AddFace(mesh, std::move(lining));
}

void Treat(Mesh& mesh, const Prism& prism, const Face& original, const Treatment& treatment) {
    // Comes before the removal, so that a removed face can still leave its dark copy behind.
    if (treatment.Backing > 0) AddBacking(mesh, prism, original, treatment.Backing);
    // Inner faces get here only in a carving or removing cut, and both clear them away.
    if (treatment.Remove || original.Inner) return;

    Face face = original;
    face.Material = treatment.Material.value_or(face.Material);
    face.Part = treatment.Part.value_or(face.Part);
    Paint(face, treatment.Colour);
    Face moved = treatment.Carve ? Flattened(face, prism.Planes.front()) : Lifted(face, treatment.Lift);
    if (treatment.Carve || treatment.Lift != 0) {
        // The sides of a recess belong to the surface it is sunk into.
        Face rim = treatment.Lift < 0 ? original : face;
        // What a carving leaves is inner too, so later cuts that merely paint or lift do not touch
        // it.
        rim.Inner = moved.Inner = treatment.Carve;
        AddWalls(mesh, prism, rim, moved, treatment.WallColour);
    }
    if (treatment.Lining) AddLining(mesh, moved);
    AddFace(mesh, std::move(moved));
}

Treatment ReadTreatment(const Value& cut, const Model& model) {
    Treatment treatment;
    if (cut["only"]) treatment.Only = model.FindMaterial(cut["only"]);
    if (cut["material"]) treatment.Material = model.FindMaterial(cut["material"]);
    // A new material without a colour resets the corners to white, so that the old paint does not
    // tint it.
    if (cut["material"] || cut["colour"]) treatment.Colour = cut["colour"].Colour(glm::vec3(1));
    if (cut["wall"]) treatment.WallColour = cut["wall"].Colour();
    if (cut["part"]) treatment.Part = cut["part"].Text();
    treatment.Lift = cut["lift"].Number(0);
    treatment.Backing = cut["backing"].Number(0);
    treatment.Lining = cut["lining"].Flag();
    treatment.Carve = cut["carve"].Flag();
    treatment.Remove = cut["remove"].Flag();
    // Flattened moves positions onto the near plane, so that plane must be given, and in the space
    // of positions.
    if (treatment.Carve && (cut["fitted"].Flag() || !cut["from"])) cut.Fail("'carve' needs 'from', in metres");
    return treatment;
}

/// A `line` is cut as one thin rectangle for each of its pieces.
std::vector<Outline> ReadOutlines(const Value& cut) {
    // A negative inset widens the outline.
    if (!cut["line"]) return {Inset(ReadOutline(cut["outline"]), -cut["grow"].Number(0))};
    std::vector<Outline> outlines;
    const std::vector<Value> points = cut["line"].Items();
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 a = points[i - 1].Vec2(), b = points[i].Vec2();
        // Half the width, at right angles to the piece. From (0, 0) to (1, 0) with the default
        // width this is (0, 0.006), and the rectangle runs anticlockwise. A repeated point gives
        // 0, which MakePrism rejects.
        const glm::vec2 left = Direction({a.y - b.y, b.x - a.x, 0}) * cut["width"].Number(0.012f) / 2.0f;
        outlines.push_back({a - left, b - left, b + left, a + left});
    }
    return outlines;
}

Prism MakePrism(const Value& cut, const Outline& outline) {
    const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    // In the order of the choices below. Opposite views share their axes and differ only in the
    // sign of the depth.
    const View views[] = {{Z, Y, X}, {X, Y, Z}, {X, Y, Z}, {X, Z, Y}, {X, Z, Y}};
    const int choice = cut["view"].Choice({"side", "front", "back", "top", "under"});
    const View& view = views[choice];
    const float towardsViewer = choice == 2 || choice == 4 ? -1 : 1;

    Prism prism;
    if (cut["fitted"].Flag()) prism.Space = &Corner::Fitted;
    // The two ends bound the depth from `from` to `to`. For the front, `from` 0.5 keeps z >= 0.5;
    // for the back, `from` -0.5 keeps z <= -0.5. An end left out lies 10 km away.
    prism.Planes.emplace_back(view.Depth * towardsViewer, -towardsViewer * cut["from"].Number(-towardsViewer * Far));
    prism.Planes.emplace_back(-view.Depth * towardsViewer, towardsViewer * cut["to"].Number(towardsViewer * Far));
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // Only a convex region is the overlap of its sides' half-spaces. A right turn fails, so
        // the outline must run anticlockwise in Across and Up.
        if (Cross(edge, outline[(i + 2) % outline.size()] - outline[i]) < -1e-6f)
            cut.Fail("a cut's outline must be convex");
        // The edge turned a quarter to the left: an edge along Across gives Up.
        const glm::vec3 inwards = Direction(view.Up * edge.x - view.Across * edge.y);
        if (inwards == glm::vec3(0)) cut.Fail("a cut's outline repeats a point");
        prism.Planes.emplace_back(inwards, -glm::dot(inwards, view.Across * outline[i].x + view.Up * outline[i].y));
    }
    return prism;
}

void Cut(Mesh& mesh, const Prism& prism, const Treatment& treatment) {
    const bool reachesInner = treatment.Carve || treatment.Remove;
    Mesh result;
    result.reserve(mesh.size() * 2);
    for (Face& face : mesh) {
        // Without `only`, the face is compared with its own material, which always matches.
        const bool spared = (face.Inner && !reachesInner) || treatment.Only.value_or(face.Material) != face.Material;
        // Split puts the outer pieces straight into the result; the treated inner piece follows.
        if (spared || prism.Excludes(face)) {
            result.push_back(std::move(face));
        } else if (const std::optional<Face> inside = prism.Split(std::move(face), result)) {
            Treat(result, prism, *inside, treatment);
        }
    }
    mesh = std::move(result);
}

void ApplyEach(Mesh& mesh, const Value& cuts, const Model& model) {
    for (const Value& cut : cuts.Steps()) {
        if (cut["include"]) {
            cut.Allow({"include", "with"});
            const Value file = cut.Included();
            file.Allow({"params", "cuts"});
            // Included cuts run here, in their place among the others, and may include further
            // files.
            ApplyEach(mesh, file["cuts"], model);
            continue;
        }
        cut.Allow({"view", "outline", "grow", "line", "width", "fitted", "from", "to", "mirror", "material", "colour",
                   "wall", "part", "lift", "backing", "lining", "carve", "remove", "only"});
        const Treatment treatment = ReadTreatment(cut, model);
        Treatment opposite = treatment;
        if (opposite.Part) opposite.Part = MirroredName(*opposite.Part);
        for (const Outline& outline : ReadOutlines(cut)) {
            Prism prism = MakePrism(cut, outline);
            Cut(mesh, prism, treatment);
            if (!cut["mirror"].Flag()) continue;
            // Negating x reflects the region in the plane x = 0: x >= 0.5, stored as (1, 0, 0,
            // -0.5), becomes x <= -0.5.
            for (glm::vec4& plane : prism.Planes) plane.x = -plane.x;
            Cut(mesh, prism, opposite);
        }
    }
}

}  // namespace

void ApplyCuts(Mesh& mesh, const Value& cuts, const Model& model) {
    ApplyEach(mesh, cuts, model);
    // Splitting a face puts corners on edges whose neighbours lie outside the cut and lack them.
    // Without this step hairline cracks could show there.
    CloseSeams(mesh);
}

}  // namespace bake
