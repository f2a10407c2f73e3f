#include "engine/road/RoadSegment.h"

#include "engine/math/Scalar.h"

namespace engine {

float RoadSegment::PlanLength() const {
    return Radius > 0 ? Radius * std::abs(Turn) * Deg2Rad : Length;
}

float RoadSegment::Rise() const {
    return Ramp > 0 ? std::tan(Ramp * Deg2Rad) * PlanLength() * 2 / 3 : Climb;
}

bool RoadSegment::Includes(RoadSides sides, float side) const {
    switch (sides) {
        case RoadSides::None: return false;
        case RoadSides::Left: return side < 0;
        case RoadSides::Right: return side > 0;
        case RoadSides::Both: return true;
        case RoadSides::Inside: return side * Turn > 0;
        case RoadSides::Outside: return side * Turn < 0;
        case RoadSides::Bends: return Turn != 0;
    }
    return false;
}

}  // namespace engine
