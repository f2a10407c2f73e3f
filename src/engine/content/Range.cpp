#include "engine/content/Range.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// Whole numbers as they are written, others in six digits: a float read from content has no more.
std::string Shown(double number) {
    if (std::abs(number) < 1e15 && number == std::trunc(number))
        return fmt::format("{}", static_cast<long long>(number));
    return fmt::format("{:g}", number);
}

}  // namespace

std::string DescribeOutside(double value, const ValueRange& range) {
    return fmt::format("{} is not within {} to {}{}{}{}", Shown(value), Shown(range.Low), Shown(range.High),
                       range.EitherSign ? ", either side of 0" : "", range.OrZero ? ", nor 0" : "",
                       range.OrInfinite        ? ", nor inf"
                       : range.OrMinusInfinite ? ", nor -inf"
                                               : "");
}

}  // namespace engine
