/*
 * Turns a level into a price or a value by one of three rules: a list, a straight line or a
 * growing power. Describe holds each stored number to a range, and FaultUpTo tests the results of
 * GetValueOnLevel as well, since numbers that are each in range can still combine into one that is
 * not.
 */
#include "game/garage/IncrementalValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Morvane_Upgradables::Scripts {
namespace {

constexpr engine::ValueRange Amounts{0, 1e9};

}  // namespace

void IncrementalValue::Describe(engine::Type<IncrementalValue>& type) {
    type.Field("UseType", &IncrementalValue::UseType);
    // Prices and what upgrades give grow with the level: none of them is below 0, nor falls from one level to the next.
    type.Field("ManualValues", &IncrementalValue::ManualValues, Amounts).Bare("ManualValues");
    type.Field("BaseValueLinear", &IncrementalValue::BaseValueLinear, Amounts);
    type.Field("IncrementLinear", &IncrementalValue::IncrementLinear, Amounts);
    type.Field("BaseValueExpo", &IncrementalValue::BaseValueExpo, Amounts);
    type.Field("IncrementExpo", &IncrementalValue::IncrementExpo, engine::ranges::Factors);
}

std::string IncrementalValue::FaultUpTo(int levels, const engine::ValueRange& range) const {
    for (int level = 1; level <= levels; ++level) {
        if (const float value = GetValueOnLevel(level); !range.Contains(value))
            return fmt::format("at level {}: {}", level, engine::DescribeOutside(value, range));
    }
    return "";
}

float IncrementalValue::GetValueOnLevel(int level) const {
    switch (UseType) {
        case IncrementType::ManualEntry:
            // An empty list gives 0 before std::clamp is reached, whose upper bound would lie
            // below its lower one. With the list 10, 20, 30, level 5 is clamped to 3 and reads 30.
            return ManualValues.empty() ? 0
                                        : ManualValues[std::clamp(level, 1, static_cast<int>(ManualValues.size())) - 1];
        case IncrementType::Linear: return BaseValueLinear + IncrementLinear * static_cast<float>(level - 1);
        // With base 100 and factor 2, level 3 gives 4 * 300 = 1200.
        case IncrementType::Exponential:
            return static_cast<float>(std::pow<double, double>(IncrementExpo, level - 1) *
                                      (BaseValueExpo * static_cast<float>(level)));
    }
    return 0;
}

}  // namespace Morvane_Upgradables::Scripts
