/*
 * Names a road segment's fields for content and derives its measures from them; `Rise` builds on
 * `PlanLength`, so a bend's radius also changes how high a ramp in it ends.
 */
#include "engine/road/RoadSegment.h"

#include "engine/content/Type.h"
#include "engine/math/Scalar.h"

namespace engine {

void RoadSegment::Describe(Type<RoadSegment>& type) {
    type.Field("length", &RoadSegment::Length, ranges::Sizes);
    type.Field("radius", &RoadSegment::Radius, ranges::Sizes);
    type.Field("turn", &RoadSegment::Turn, ranges::Angles);
    type.Field("climb", &RoadSegment::Climb, ranges::Offsets);
    type.Field("bank", &RoadSegment::Bank, {-90, 90});
    type.Field("ramp", &RoadSegment::Ramp, {-90, 90});
    type.Field("gap", &RoadSegment::Gap);
    type.Field("tunnel", &RoadSegment::Tunnel);
    type.Field("width", &RoadSegment::Width, RoadWidths);
    type.Field("surface", &RoadSegment::Surface);
    type.Field("kerbs", &RoadSegment::Kerbs);
    type.Field("barriers", &RoadSegment::Barriers);
    type.Field("markings", &RoadSegment::Markings);
    type.Field("name", &RoadSegment::Name);
}

float RoadSegment::PlanLength() const {
    // The absolute value keeps a left bend's length positive: radius 50 and turn -90 give 50 * 90
    // * pi / 180, about 78.5 m.
    return Radius > 0 ? Radius * std::abs(Turn) * Deg2Rad : Length;
}

float RoadSegment::Rise() const {
    // A ramp of 30 over 12 m rises 0.577 * 12 * 2 / 3, about 4.6 m.
    return Ramp > 0 ? std::tan(Ramp * Deg2Rad) * PlanLength() * 2 / 3 : Climb;
}

bool RoadSegment::Includes(RoadSides sides, float side) const {
    switch (sides) {
        case RoadSides::None: return false;
        case RoadSides::Left: return side < 0;
        case RoadSides::Right: return side > 0;
        case RoadSides::Both: return true;
        // With a turn of -90 the left edge gives -1 * -90 > 0 and is inside; a turn of 0 fails
        // this test and the next.
        case RoadSides::Inside: return side * Turn > 0;
        case RoadSides::Outside: return side * Turn < 0;
        case RoadSides::Bends: return Turn != 0;
    }
    return false;
}

}  // namespace engine
