#pragma once

#include <cmath>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Logs that `component` was given a value that physics cannot take.
void RefuseValue(const Component& component, std::string_view what);

/// Whether the value is fit for the simulation. One not-a-number would spread to every body it touches.
template <class Value>
bool AcceptFinite(const Component& component, const Value& value, std::string_view what) {
    bool isFinite;
    if constexpr (std::is_floating_point_v<Value>) {
        isFinite = std::isfinite(value);
    } else {
        isFinite = value.IsFinite();
    }
    if (!isFinite) RefuseValue(component, what);
    return isFinite;
}

}  // namespace engine
