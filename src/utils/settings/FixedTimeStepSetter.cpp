#include "utils/settings/FixedTimeStepSetter.h"

#include "engine/feedback/TimeScaleManager.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void FixedTimeStepSetter::Describe(engine::Type<FixedTimeStepSetter>& type) {
    type.Field("_setOnAwake", &FixedTimeStepSetter::_setOnAwake);
    type.Field("_fixedTimeStep", &FixedTimeStepSetter::_fixedTimeStep);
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
