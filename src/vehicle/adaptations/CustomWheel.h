#pragma once

#include "vehicle/core/WheelBase.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

/// The game's variant of a wheel. It is no `Wheel`, so a vehicle controller cannot list it.
class CustomWheel : public Rudvane::WheelBase {
public:
    float RPM() const override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
