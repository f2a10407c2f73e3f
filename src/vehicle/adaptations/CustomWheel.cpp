/*
 * Turns a not-a-number RPM from the base into 0, as it would spoil every later sum.
 */
#include "vehicle/adaptations/CustomWheel.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

ENGINE_REGISTER(CustomWheel);

float CustomWheel::RPM() const {
    const float rpm = WheelBase::RPM();
    return std::isnan(rpm) ? 0 : rpm;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
