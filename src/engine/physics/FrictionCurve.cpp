#include "engine/physics/FrictionCurve.h"

#include "engine/content/Type.h"

namespace engine {

namespace {
// A wheel's slip is measured against the one at which it grips best, so 0 leaves no grip at all. A car and a motorcycle
// still finish a level from 0.05; from 1 at the best grip, a motorcycle slides out of its bends.
constexpr ValueRange ExtremumSlips{0.05, 0.5};
constexpr ValueRange AsymptoteSlips{0.05, 1};
}  // namespace

void FrictionCurve::Describe(Type<FrictionCurve>& type) {
    type.Field("ExtremumSlip", &FrictionCurve::ExtremumSlip, ExtremumSlips);
    type.Field("ExtremumValue", &FrictionCurve::ExtremumValue, ranges::Factors);
    type.Field("AsymptoteSlip", &FrictionCurve::AsymptoteSlip, AsymptoteSlips);
    type.Field("AsymptoteValue", &FrictionCurve::AsymptoteValue, ranges::Factors);
    type.Field("Stiffness", &FrictionCurve::Stiffness, ranges::Factors);
}

}  // namespace engine
