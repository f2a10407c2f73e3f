#include "game/garage/IncrementalValue.h"

#include <algorithm>
#include <cmath>

namespace Morvane_Upgradables::Scripts {

void IncrementalValue::Describe(engine::Type<IncrementalValue>& type) {
    type.Field("UseType", &IncrementalValue::UseType);
    type.Field("ManualValues", &IncrementalValue::ManualValues).Bare("ManualValues");
    type.Field("BaseValueLinear", &IncrementalValue::BaseValueLinear);
    type.Field("IncrementLinear", &IncrementalValue::IncrementLinear);
    type.Field("BaseValueExpo", &IncrementalValue::BaseValueExpo);
    type.Field("IncrementExpo", &IncrementalValue::IncrementExpo);
}

float IncrementalValue::GetValueOnLevel(int level) const {
    switch (UseType) {
        case IncrementType::ManualEntry:
            return ManualValues.empty() ? 0
                                        : ManualValues[std::clamp(level, 1, static_cast<int>(ManualValues.size())) - 1];
        case IncrementType::Linear: return BaseValueLinear + IncrementLinear * static_cast<float>(level - 1);
        case IncrementType::Exponential:
            return static_cast<float>(std::pow<double, double>(IncrementExpo, level - 1) *
                                      (BaseValueExpo * static_cast<float>(level)));
    }
    return 0;
}

}  // namespace Morvane_Upgradables::Scripts
