/*
 * Answers questions about time from the one `Clock` service and holds no state of its own. Inside
 * a physics step, `Delta`, `UnscaledDelta` and `Now` switch from the frame's values to the step's,
 * so the same game code works in both places.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine {

float Time::Delta() {
    const Clock& clock = Service<Clock>();
    return clock.InStep ? clock.Step : clock.Delta;
}

float Time::UnscaledDelta() {
    const Clock& clock = Service<Clock>();
    // A step of 0.02 at scale 0.5 spans 0.04 unscaled seconds. At scale 0 the frame's unscaled
    // length is given instead of dividing by zero.
    return clock.InStep && clock.Scale > 0 ? clock.Step / clock.Scale : clock.UnscaledDelta;
}

double Time::Now() {
    const Clock& clock = Service<Clock>();
    // `Lag` is how far the step is behind the frame: with `Now` at 10.0 and a lag of 0.03, the
    // step's time is 9.97.
    return clock.InStep ? clock.Now - clock.Lag : clock.Now;
}

double Time::UnscaledNow() {
    return Service<Clock>().UnscaledNow;
}

double Time::RealNow() {
    return Service<Clock>().RealNow;
}

double Time::ElapsedNow() {
    const Clock& clock = Service<Clock>();
    return clock.RealNow + clock.Asleep;
}

float Time::Scale() {
    return Service<Clock>().Scale;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return Log::Error("refused the time scale {}", scale);
    Service<Clock>().Scale = scale;
}

bool Time::IsHeld() {
    return Service<Clock>().Held;
}

void Time::SetHeld(bool held) {
    Service<Clock>().Held = held;
}

float Time::PhysicsStep() {
    return Service<Clock>().Step;
}

void Time::SetPhysicsStep(float seconds) {
    constexpr float Shortest = 1e-4f;
    if (!std::isfinite(seconds) || seconds < 0) return Log::Error("refused the physics step {}", seconds);
    // Zero is accepted but raised to the shortest step, which keeps the division in `StepFraction`
    // away from zero.
    Service<Clock>().Step = std::max(seconds, Shortest);
}

bool Time::InPhysicsStep() {
    return Service<Clock>().InStep;
}

float Time::StepFraction() {
    const Clock& clock = Service<Clock>();
    return std::clamp(static_cast<float>(clock.Lag / clock.Step), 0.0f, 1.0f);
}

std::int64_t Time::FrameCount() {
    return Service<Clock>().FrameCount;
}

std::int64_t Time::StepCount() {
    return Service<Clock>().StepCount;
}

}  // namespace engine
