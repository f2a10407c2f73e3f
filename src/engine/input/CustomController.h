#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Scalar.h"

namespace engine {

/// A device whose elements code sets, such as the controls drawn on a touch screen. The input map binds an element as
/// "Custom Name"; a player reads it from the frame after it was set.
class CustomController {
public:
    void SetAxis(const std::string& element, float value) { _values[element] = Clamp(value, -1, 1); }
    void ReleaseAll() { _values.clear(); }

    float Value(std::string_view element) const {
        const auto found = _values.find(element);
        return found == _values.end() ? 0 : found->second;
    }

private:
    std::map<std::string, float, std::less<>> _values;
};

}  // namespace engine
