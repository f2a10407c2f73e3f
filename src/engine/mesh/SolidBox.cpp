/*
 * Builds the box as triangles of its own, then adds each to the target mesh with its corners moved
 * by the placement.
 */
#include "engine/mesh/SolidBox.h"

#include "engine/Core.h"

namespace engine {

void SolidBox::Describe(Type<SolidBox>& type) {
    type.Field("Center", &SolidBox::Center, ranges::Offsets);
    type.Field("Size", &SolidBox::Size, ranges::Sizes);
}

void SolidBox::AddTo(MeshBuilder& into, const Matrix4& placement) const {
    if (IsEmpty()) return;
    MeshBuilder box;
    box.AddBox(Center, Size);
    const MeshData faces = box.Build();
    // A negative determinant turns the winding round, so swapping two corners of each triangle
    // makes it face outward again.
    const bool mirrored = placement.Determinant() < 0;
    const auto corner = [&](size_t index) { return placement.TransformPoint(faces.Positions[faces.Indices[index]]); };
    for (size_t i = 0; i + 2 < faces.Indices.size(); i += 3) {
        if (mirrored) {
            into.AddFace(corner(i), corner(i + 2), corner(i + 1));
        } else {
            into.AddFace(corner(i), corner(i + 1), corner(i + 2));
        }
    }
}

}  // namespace engine
