#include "engine/physics/FrictionCurve.h"

#include "engine/content/Type.h"

namespace engine {

void FrictionCurve::Describe(Type<FrictionCurve>& type) {
    type.Field("ExtremumSlip", &FrictionCurve::ExtremumSlip, ranges::Factors);
    type.Field("ExtremumValue", &FrictionCurve::ExtremumValue, ranges::Factors);
    type.Field("AsymptoteSlip", &FrictionCurve::AsymptoteSlip, ranges::Factors);
    type.Field("AsymptoteValue", &FrictionCurve::AsymptoteValue, ranges::Factors);
    type.Field("Stiffness", &FrictionCurve::Stiffness, ranges::Factors);
}

}  // namespace engine
