#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace engine {

/// The state behind `Time` and `DateTime::Now`. Only the frame loop moves it.
struct Clock {
    /// A longer frame is a hitch, which play sits out rather than catches up with.
    static constexpr double LongestFrame = 0.2;
    static constexpr int MostStepsPerFrame = 20;

    /// `sinceLaunch`, where the host has it, is the time since `RealNow` was 0 on a clock that goes on while the
    /// machine sleeps: what it holds beyond `RealNow` is counted as asleep before anything in the frame reads the time.
    void BeginFrame(double seconds, std::optional<double> sinceLaunch = std::nullopt);
    /// Enters the next physics step if one is due.
    bool BeginStep();
    void EndStep() { InStep = false; }

    float Scale = 1;
    bool Held = false;
    float Step = 0.02f;
    std::optional<DateTime> StartDate;  ///< none follows the device

    double Now = 0;
    double UnscaledNow = 0;
    double RealNow = 0;
    double Asleep = 0;  ///< s the machine slept or the game waited in the background, which `RealNow` leaves out
    float Delta = 0;
    float UnscaledDelta = 0;
    double Lag = 0;  ///< scaled seconds that physics is behind `Now`
    bool InStep = false;
    int StepsThisFrame = 0;
    std::int64_t FrameCount = 0;
    std::int64_t StepCount = 0;
};

}  // namespace engine
