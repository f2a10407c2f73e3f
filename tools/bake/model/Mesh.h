#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace bake {

/// One corner of a face. Faces share no corners until export, which keeps cutting simple.
struct Corner {
    glm::vec3 Position{0};
    glm::vec3 Normal{0};
    glm::vec3 Outward{0};  ///< the same for all corners at one place, so that lifted faces stay joined
    glm::vec3 Fitted{0};   ///< place on a shell before it was shaped: x in -1..1, y and z in 0..1
    glm::vec3 Colour{1};   ///< linear

    static Corner At(glm::vec3 position);
    static Corner Between(const Corner& a, const Corner& b, float fraction);
};

/// A convex polygon, wound so that (b - a) x (c - a) points outwards.
struct Face {
    std::vector<Corner> Corners;
    size_t Material = 0;  ///< index into the model's materials
    std::string Part;     ///< empty: the part whose shapes made it
    bool Inner = false;   ///< a backing or lining, which later cuts leave alone

    /// Along the normal, as long as the face is large.
    glm::vec3 Area() const;
    glm::vec3 Centre() const;
    void Flip();
};

using Mesh = std::vector<Face>;
using Ring = std::vector<glm::vec3>;

/// Repeated corners are dropped, and so is a face without area.
void AddFace(Mesh& mesh, Face face);
void AddFace(Mesh& mesh, const Ring& points);
/// Adds a polygon that may be concave.
void AddCap(Mesh& mesh, const Ring& points);
/// Joins each ring to the next with quads; all have the same number of points.
void AddSkin(Mesh& mesh, const std::vector<Ring>& rings, bool closedRings);
void Append(Mesh& mesh, Mesh more);

/// Turns a closed mesh inside out if its faces point inwards.
void FaceOutwards(Mesh& mesh);
/// Neighbouring faces that meet at less than `creaseDegrees` are shaded as one surface.
void ComputeNormals(Mesh& mesh, float creaseDegrees);
void Transform(Mesh& mesh, const glm::mat4& matrix);
/// The mirror image in x; faces of a part named "...Right" go to "...Left", and the other way round.
Mesh Mirrored(Mesh mesh);
std::string MirroredName(std::string name);
/// Gives an edge a corner wherever another face has one on it, so that no crack opens when the mesh is dented.
void CloseSeams(Mesh& mesh);
Mesh Triangulated(const Face& face);

/// Degrees, applied about z, then x, then y, as in the game.
glm::mat4 EulerRotation(glm::vec3 degrees);
/// A place rounded to a tenth of a millimetre, for finding the corners that coincide.
std::array<int, 3> PlaceKey(glm::vec3 position);
/// Zero for a vector too short to have a direction.
glm::vec3 Direction(glm::vec3 vector);

}  // namespace bake
