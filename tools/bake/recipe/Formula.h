#pragma once

#include <array>
#include <functional>

#include "bake/recipe/Value.h"

namespace bake {

/// An arithmetic expression of a recipe, compiled once so that it can be run for every pixel or sample.
class Formula {
public:
    using Inputs = std::array<float, 4>;

    /// `inputNames` name the Inputs in order; any other name is a variable of the recipe.
    Formula(const Value& source, const Value::Keys& inputNames);
    /// Also takes a missing value, as `fallback`, and a list of points, as a curve over the first input.
    Formula(const Value& source, const Value::Keys& inputNames, float fallback);

    float operator()(const Inputs& inputs) const { return _evaluate(inputs); }

private:
    std::function<float(const Inputs&)> _evaluate;
};

}  // namespace bake
