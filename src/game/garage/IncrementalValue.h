#pragma once

#include <vector>

#include "engine/Core.h"

namespace Morvane_Upgradables::Scripts {

/// A number that depends on a level, the first of which is 1. Written bare, it is the list of its values.
struct IncrementalValue {
    ENGINE_NESTED_ENUM(IncrementType, ManualEntry, Linear, Exponential);

    IncrementType UseType = IncrementType::ManualEntry;
    std::vector<float> ManualValues;  ///< levels beyond the list keep its last value
    float BaseValueLinear = 0;
    float IncrementLinear = 0;
    float BaseValueExpo = 0;  ///< also multiplied by the level
    float IncrementExpo = 0;

    float GetValueOnLevel(int level) const;
    /// Where a value of the levels 1 to `levels` lies outside `range`, "at level 9: 2e+09 is not within 0 to 1e9", or
    /// empty.
    std::string FaultUpTo(int levels, const engine::ValueRange& range) const;

    static void Describe(engine::Type<IncrementalValue>& type);
};

}  // namespace Morvane_Upgradables::Scripts
