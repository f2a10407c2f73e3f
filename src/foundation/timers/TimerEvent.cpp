/*
 * Runs its timer on the shared `TimersController` under a tag computed from the component's
 * instance id. Start and stop therefore meet on the same timer without storing a tag. Without a
 * controller instance both do nothing.
 */
#include "foundation/timers/TimerEvent.h"

#include "engine/math/Hash.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void TimerEvent::Describe(engine::Type<TimerEvent>& type) {
    type.Field("_onStart", &TimerEvent::_onStart);
    type.Field("_time", &TimerEvent::_time);
    type.Field("OnTimerCompleted", &TimerEvent::OnTimerCompleted);
    type.Operation("StopTimer", &TimerEvent::StopTimer);
    type.Operation("SetTime", &TimerEvent::SetTime);
    type.Operation("StartTimer", engine::Overload<>(&TimerEvent::StartTimer));
    type.Operation("StartTimer", engine::Overload<const TimerInfo&>(&TimerEvent::StartTimer));
}
ENGINE_REGISTER(TimerEvent);

void TimerEvent::Started() {
    if (_onStart) StartTimer();
}

void TimerEvent::StartTimer(const TimerInfo& time) {
    if (const auto timers = TimersController::Instance()) {
        timers->StartTimer(time, TimerTag(), {this, [this] { OnTimerCompleted.Invoke(); }});
    }
}

void TimerEvent::StopTimer() {
    if (const auto timers = TimersController::Instance()) timers->RemoveTimer(TimerTag());
}

// For instance id 42 the hashed text is "42_TimerEvent", so the result is the same at each call as
// long as the id is.
int TimerEvent::TimerTag() const {
    return engine::HashText(fmt::format("{}_TimerEvent", InstanceId()));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
