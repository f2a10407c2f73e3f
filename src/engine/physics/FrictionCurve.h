#pragma once

namespace engine {

template <class T>
class Type;

/// A tyre's grip by its slip: it rises to the extremum, then falls to the asymptote and stays there.
struct FrictionCurve {
    float ExtremumSlip = 0.4f;    ///< slip at which the tyre grips best
    float ExtremumValue = 1;      ///< force per load there
    float AsymptoteSlip = 0.8f;   ///< slip from which the tyre slides
    float AsymptoteValue = 0.5f;  ///< force per load while sliding
    float Stiffness = 1;          ///< scales the whole curve; 0 is ice

    static void Describe(Type<FrictionCurve>& type);
};

}  // namespace engine
