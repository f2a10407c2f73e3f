#include "utils/settings/FixedTimeStepSetter.h"

#include "engine/feedback/TimeScaleManager.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void FixedTimeStepSetter::Describe(engine::Type<FixedTimeStepSetter>& type) {
    type.Field("_setOnAwake", &FixedTimeStepSetter::_setOnAwake);
    // s: from the shortest step the clock takes to ten steps a second, past which fast bodies pass through others.
    type.Field("_fixedTimeStep", &FixedTimeStepSetter::_fixedTimeStep, engine::ValueRange{1e-4, 0.1});
    type.Operation("SetFixedTimeStep", &FixedTimeStepSetter::SetFixedTimeStep);
}
ENGINE_REGISTER(FixedTimeStepSetter);

void FixedTimeStepSetter::Created() {
    if (_setOnAwake) SetFixedTimeStep(_fixedTimeStep);
}

void FixedTimeStepSetter::SetFixedTimeStep(float fixedTimeStep) {
    engine::Service<engine::TimeScaleManager>().SetNormalPhysicsStep(fixedTimeStep);
    engine::Time::SetPhysicsStep(fixedTimeStep);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
