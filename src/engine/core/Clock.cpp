/*
 * Advances the game's times once a frame, then pays off the scaled time in `Lag` as fixed physics
 * steps.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Clock::BeginFrame(double seconds, std::optional<double> sinceLaunch) {
    const double unscaled = Held ? 0 : std::clamp(seconds, 0.0, LongestFrame);
    const double scaled = unscaled * Scale;
    RealNow += std::max(seconds, 0.0);
    if (sinceLaunch) Asleep = std::max(Asleep, *sinceLaunch - RealNow);
    UnscaledNow += unscaled;
    Now += scaled;
    Lag += scaled;
    UnscaledDelta = static_cast<float>(unscaled);
    Delta = static_cast<float>(scaled);
    StepsThisFrame = 0;
    ++FrameCount;
}

bool Clock::BeginStep() {
    constexpr double Rounding = 1e-7;
    if (Scale == 0 || Lag + Rounding < Step) return false;
    if (StepsThisFrame == MostStepsPerFrame) {
        // At scale 3 a frame of 0.2 s owes 30 steps of 0.02 s: 20 run, and the other 10 are
        // dropped, leaving less than one step.
        Lag = std::fmod(Lag, Step);
        return false;
    }
    Lag -= Step;
    ++StepsThisFrame;
    ++StepCount;
    InStep = true;
    return true;
}

}  // namespace engine
