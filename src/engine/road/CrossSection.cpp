/*
 * Draws cross-section shapes out along a slice of road and closes their ends, mirroring them for
 * the left side while keeping the faces turned the same way relative to the solid.
 */
#include "engine/road/CrossSection.h"

#include <algorithm>

namespace engine {
namespace {

SectionPoint OnSide(SectionPoint point, float side) {
    return {point.Across * side, point.Offset * side, point.Height};
}

}  // namespace

void RoadSlice::Sweep(MeshBuilder& into, SectionPoint from, SectionPoint to, Color color, float side) const {
    // Mirroring alone would turn the face inside out, so the two points also change places.
    const SectionPoint first = OnSide(side > 0 ? from : to, side);
    const SectionPoint second = OnSide(side > 0 ? to : from, side);
    into.AddFace(first.On(Near), first.On(Far), second.On(Far), second.On(Near), color);
}

void RoadSlice::Sweep(MeshBuilder& into, Outline outline, Color color, float side) const {
    for (size_t i = 1; i < outline.size(); ++i) Sweep(into, outline[i - 1], outline[i], color, side);
}

void RoadSlice::Cap(MeshBuilder& into, int end, Outline outline, Color color, float side) const {
    std::vector<Vector3> points;
    for (const SectionPoint& point : outline) points.push_back(OnSide(point, side).On(end < 0 ? Near : Far));
    // The far end is seen from behind and a mirrored outline runs the other way round. Either one
    // calls for the opposite order; both together cancel out.
    if ((end > 0) == (side > 0)) std::ranges::reverse(points);
    for (size_t i = 2; i < points.size(); ++i) into.AddFace(points[0], points[i - 1], points[i], color);
}

}  // namespace engine
