#pragma once

#include "engine/core/Service.h"
#include "engine/feedback/TimeScaleManager.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions {

/// The game's handle on the engine's time-scale manager, which is a service and so is always there.
class TimeManagerCustom {
public:
    static TimeManagerCustom& CustomInstance() { return engine::Service<TimeManagerCustom>(); }

    /// Replaces the physics step, in seconds, that is put back with normal time.
    void UpdateInitialFixedDeltaTime(float newValue) {
        engine::Service<engine::TimeScaleManager>().SetNormalPhysicsStep(newValue);
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::FeedbackExtensions
