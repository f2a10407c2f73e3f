#pragma once

#include <cstdint>

namespace engine {

enum class TimeBase { Scaled, Unscaled };

/// The run's clocks, in seconds. They move only between frames and steps, by what the host hands to `Engine`.
class Time {
public:
    /// Scaled length of this frame; inside a physics step, the step.
    static float Delta();
    static float UnscaledDelta();
    static float Delta(TimeBase base) { return base == TimeBase::Scaled ? Delta() : UnscaledDelta(); }

    /// Scaled time since the start; inside a physics step, the time of the step.
    static double Now();
    static double UnscaledNow();
    static double Now(TimeBase base) { return base == TimeBase::Scaled ? Now() : UnscaledNow(); }

    /// Time since the start with long hitches counted in full, which the other clocks cut short.
    static double RealNow();
    /// Real time with the time the machine slept or the game waited in the background: a clock that the player cannot
    /// set, which goes on while the run's clocks stand.
    static double ElapsedNow();

    static float Scale();
    /// Takes effect from the next frame. Game code asks the time-scale manager instead.
    static void SetScale(float scale);

    /// While held, frames and input go on but only real time passes, as if the game were in the background.
    static bool IsHeld();
    static void SetHeld(bool held);

    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);
    static bool InPhysicsStep();
    /// How far this frame lies beyond the latest physics step, 0 to 1 of a step.
    static float StepFraction();

    static std::int64_t FrameCount();
    static std::int64_t StepCount();
};

}  // namespace engine
