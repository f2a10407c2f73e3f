#pragma once

#include "engine/Core.h"

namespace UI {

/// Deactivates its object where there is no keyboard to speak of.
class HiddenOnTouchDevices : public engine::Component {
protected:
    void Started() override;
};

}  // namespace UI
