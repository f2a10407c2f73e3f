#include "engine/physics/FrictionCurve.h"

#include "engine/content/Type.h"

namespace engine {

void FrictionCurve::Describe(Type<FrictionCurve>& type) {
    type.Field("ExtremumSlip", &FrictionCurve::ExtremumSlip);
    type.Field("ExtremumValue", &FrictionCurve::ExtremumValue);
    type.Field("AsymptoteSlip", &FrictionCurve::AsymptoteSlip);
    type.Field("AsymptoteValue", &FrictionCurve::AsymptoteValue);
    type.Field("Stiffness", &FrictionCurve::Stiffness);
}

}  // namespace engine
