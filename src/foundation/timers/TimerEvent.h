#pragma once

#include "foundation/timers/TimersController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Runs one timer and raises a wired event at its end. Starting it again restarts it.
class TimerEvent : public engine::Component {
public:
    bool _onStart = false;
    TimerInfo _time;
    engine::WiredEvent<> OnTimerCompleted;

    void StartTimer() { StartTimer(_time); }
    void StartTimer(const TimerInfo& time);
    void StopTimer();
    /// Sets a fixed time in scaled seconds for the next start.
    void SetTime(float time) { _time = {time, TimersController::Scheduler::TimeScale}; }

    static void Describe(engine::Type<TimerEvent>& type);

protected:
    void Started() override;

private:
    int TimerTag() const;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
