#pragma once

#include <map>
#include <vector>

#include "engine/math/Random.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/values/Values.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

struct TimerInfo;

/// The game-wide timers. A timer is a tag with a number that counts on one of six clocks, and its end actions.
class TimersController : public Singleton<TimersController> {
public:
    /// The first three count seconds: of each frame, unscaled or scaled, or of each physics step. The others count
    /// frames, physics steps and ends of frames.
    ENGINE_NESTED_ENUM(Scheduler, IgnoreTimeScale, TimeScale, FixedTimeScale, Frame, FixedFrame, LateFrame = 7);

    /// Starts or restarts a tag; 0 picks a free one. Gives the tag. The first tick is counted at once, and a time of 0
    /// ends inside this call. An `inverse` timer counts up until it is removed.
    int StartTimer(double timeLeft, int timerTag, Scheduler scheduler, engine::Callback<> onTimerEnd = {},
                   bool inverse = false);
    int StartTimer(const TimerInfo& timerInfo, int timerTag, engine::Callback<> onTimerEnd = {}, bool inverse = false);

    /// `StartTimer` under a free tag on the instance. While the application quits it starts nothing and gives 0.
    static int After(const TimerInfo& delay, engine::Callback<> onTimerEnd);

    void RemoveTimer(int timerTag, bool invokeCallback = false);
    /// What is left, or what has passed for an inverse timer; 0 for a tag that is not running.
    double GetTimeLeftByTag(int timerTag) const;
    void AddOnTimerEndAction(int timerTag, engine::Callback<> onTimerEnd);

    /// Keeps a text field, on a canvas or in the world, showing the timer until either ends or the field is bound anew.
    template <class TextField>
    void BindTextFieldToFormattedTimer(int timerTag, engine::Ref<TextField> field, bool onlySeconds = false) {
        BindText(timerTag, field->InstanceId(), {field, [field](std::string text) { field->SetText(std::move(text)); }},
                 onlySeconds);
    }

    /// "mm:ss", with hours and days in front once there are any; or just the rounded total of seconds.
    static std::string FormatTime(double seconds, bool onlySeconds);

    void WaitForFrameEnd(engine::Callback<> callback);
    /// Calls back after the second physics step from now.
    void WaitForPhysicsStep(engine::Callback<> callback);

private:
    /// What a timer calls at its end, and what asked for it: the copies that it asks for are credited to that, not to
    /// the timers, which only called back.
    struct EndAction {
        engine::Callback<> Call;
        std::string Asker;
    };
    using EndActions = std::vector<EndAction>;

    struct Timer {
        double Value = 0;
        EndActions Actions;
    };

    int FreeTag();
    bool ExpectRunning(int timerTag) const;
    engine::Routine TimerRoutine(int timerTag, Scheduler scheduler, bool inverse);
    void Expire(int timerTag);
    void BindText(int timerTag, int fieldId, engine::Callback<std::string> write, bool onlySeconds);
    engine::Routine TextRoutine(int timerTag, engine::Callback<std::string> write, bool onlySeconds);

    std::map<int, Timer> _timers;
    engine::Random _tagSource;  ///< its own, so that starting a timer does not shift the game's draws
};

/// A delay as content describes it. Written bare it sets `Time` and keeps the field's default clock.
struct TimerInfo {
    DoubleValue Time;  ///< seconds or ticks; read anew at each start
    TimersController::Scheduler Scheduler = TimersController::Scheduler::IgnoreTimeScale;

    static void Describe(engine::Type<TimerInfo>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
