#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "playtest/Run.h"
#include "playtest/driving/Autopilot.h"
#include "playtest/driving/PlayerVehicle.h"
#include "playtest/levels/Catalogue.h"
#include "vehicle/core/CarController.h"
#include "vehicle/damage/DetachableObject.h"

namespace {

using namespace engine;

constexpr int FramesPerSecond = 60;
constexpr int NoDrawing = -1;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

playtest::RunOptions OptionsFor(const char* scene, bool draw) {
    playtest::RunOptions options{.Draw = draw};
    options.Launch.Scene = scene;
    return options;
}

bool IsUnderWay() {
    const auto vehicle = playtest::FindPlayerVehicle();
    return vehicle && vehicle->CurrentSpeed() > 1;
}

/// Starts the game in the scene, at the quality level. Says why not, or nothing.
const char* Open(playtest::Run& run, const playtest::RunOptions& options, int quality) {
    options.Launch.Begin();
    if (!run.WaitUntil([&] { return Scenes::ActiveName() == options.Launch.Scene; }, 30))
        return "the scene did not load";
    RenderSettings::Current().SetLevel(std::max(quality, 0));
    return nullptr;
}

/// Times each step, on the game's thread.
class FrameClock {
public:
    void Step(playtest::Run& run) {
        const double start = ThreadMilliseconds();
        run.Step();
        _worst = std::max(_worst, ThreadMilliseconds() - start);
    }

    void Report(benchmark::State& state) const {
        state.counters["played_seconds"] = {static_cast<double>(state.iterations()) / FramesPerSecond,
                                            benchmark::Counter::kIsRate};
        state.counters["worst_ms"] = _worst;
        state.counters["peak_MiB"] = PeakMebibytes();
    }

private:
    double _worst = 0;
};

/// One iteration is one frame of the autopilot's drive, from the start on. The peak memory is the whole process's.
void Drive(benchmark::State& state, const char* scene, int quality) {
    const playtest::RunOptions options = OptionsFor(scene, quality != NoDrawing);
    playtest::Run run(options);
    if (const char* fault = Open(run, options, quality)) return state.SkipWithError(fault);
    Service<playtest::Autopilot>().SetEngaged(true);
    if (!run.WaitUntil(IsUnderWay, 30)) return state.SkipWithError("there was no start");

    FrameClock clock;
    for (auto _ : state) clock.Step(run);
    clock.Report(state);
}

/// The sticks and triggers that the autopilot works.
constexpr std::array PadAxes{PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightTrigger, PadAxis::LeftTrigger};
constexpr std::string_view AutopilotPad = "Autopilot";

/// What the autopilot's pad showed in each frame of a drive, so that the drive can be played again without it.
struct PadTape {
    std::vector<std::array<float, PadAxes.size()>> Frames;  ///< from the frame in which the autopilot took over
    std::size_t FramesToStart = 0;                          ///< until the vehicle was under way
    Vector3 End;                                            ///< where the player's vehicle was after the last frame
};

std::array<float, PadAxes.size()> ReadPad(std::string_view name) {
    std::array<float, PadAxes.size()> axes{};
    for (const Pad& pad : Service<Input>().Pads()) {
        if (pad.Name() != name || !pad.IsConnected()) continue;
        for (std::size_t axis = 0; axis < PadAxes.size(); ++axis) axes[axis] = pad.Axis(PadAxes[axis]);
    }
    return axes;
}

/// Drives with the autopilot, as `Drive` does, for `frames` frames once the vehicle is under way.
PadTape Record(const playtest::RunOptions& options, std::size_t frames) {
    playtest::Run run(options);
    if (Open(run, options, NoDrawing)) return {};
    Service<playtest::Autopilot>().SetEngaged(true);
    PadTape tape;
    const auto step = [&] {
        run.Step();
        tape.Frames.push_back(ReadPad(AutopilotPad));
    };
    for (double waited = 0; !IsUnderWay() && waited < 30; waited += 1.0 / FramesPerSecond) step();
    tape.FramesToStart = tape.Frames.size();
    while (tape.Frames.size() < tape.FramesToStart + frames) step();
    tape.End = playtest::FindPlayerVehicle()->GetTransform().Position();
    return tape;
}

/// The autopilot's drive played back from a recording of its pad, so that only the game's own work is measured. The
/// same seed, date and input give the same drive, which the end checks.
void Replay(benchmark::State& state, const char* scene) {
    playtest::RunOptions options = OptionsFor(scene, false);
    options.Date = DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)));
    const PadTape tape = Record(options, static_cast<std::size_t>(state.max_iterations));
    if (tape.Frames.empty()) return state.SkipWithError("the recording failed");

    playtest::Run run(options);
    if (const char* fault = Open(run, options, NoDrawing)) return state.SkipWithError(fault);
    InputFeed& feed = Service<Input>().Feed();
    const int pad = feed.ConnectPad(AutopilotPad);
    std::size_t frame = 0;
    const auto play = [&] {
        for (std::size_t axis = 0; axis < PadAxes.size(); ++axis)
            feed.SetPadAxis(pad, PadAxes[axis], tape.Frames[frame][axis]);
        ++frame;
    };
    while (frame < tape.FramesToStart) {
        play();
        run.Step();
    }

    FrameClock clock;
    for (auto _ : state) {
        play();
        clock.Step(run);
    }
    clock.Report(state);
    if (Distance(playtest::FindPlayerVehicle()->GetTransform().Position(), tape.End) > 0)
        state.SkipWithError("the replay took another course than the recording");
}

/// Full throttle from the start, and at `turnAfter` seconds a swerve into the barrier on the left. Fails unless the
/// car loses a part: loosened, torn off or gone.
void Crash(benchmark::State& state, const char* scene, double turnAfter) {
    const playtest::RunOptions options = OptionsFor(scene, false);
    playtest::Run run(options);
    if (const char* fault = Open(run, options, NoDrawing)) return state.SkipWithError(fault);
    InputFeed& feed = Service<Input>().Feed();
    const int pad = feed.ConnectPad("Crash");
    feed.SetPadAxis(pad, PadAxis::RightTrigger, 1);
    if (!run.WaitUntil(IsUnderWay, 30)) return state.SkipWithError("there was no start");

    const auto parts = playtest::FindPlayerVehicle()->FindAllInChildren<Rudvane::DetachableObject>(Inactive::Include);
    FrameClock clock;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ == static_cast<int>(turnAfter * FramesPerSecond)) feed.SetPadAxis(pad, PadAxis::LeftX, -1);
        clock.Step(run);
    }
    clock.Report(state);
    state.counters["end_speed"] = playtest::FindPlayerVehicle()->CurrentSpeed();
    state.counters["lost_parts"] = static_cast<double>(
        std::ranges::count_if(parts, [](const auto& part) { return !part || part->IsLoose() || part->IsDetached(); }));
    if (state.counters["lost_parts"] == 0) state.SkipWithError("the car lost no part");
}

/// Full throttle without steering on the level with the ID until the run is lost; then one iteration is one frame
/// behind the lose panel, while the vehicle slides on and the end camera keeps it clear of the scenery round it. The
/// worst frame is one whose search for a clear place tries every place round the vehicle and finds none.
void EndView(benchmark::State& state, int level, bool draw = false) {
    const playtest::RunOptions options = OptionsFor("Level", draw);
    playtest::Run run(options);
    options.Launch.Begin();
    run.Step();
    playtest::catalogue::Game()->SelectLevel(level);
    if (!run.WaitUntil([] { return Scenes::ActiveName() == "Level"; }, 30)) return state.SkipWithError("no level");
    run.Wait(9);
    Service<Input>().Feed().SetKey(Key::Up, true);
    if (!run.WaitUntil([] { return SceneObject::FindByName("LosePanel") != nullptr; }, 120))
        return state.SkipWithError("the run was not lost");
    Service<Input>().Feed().SetKey(Key::Up, false);

    FrameClock clock;
    for (auto _ : state) clock.Step(run);
    clock.Report(state);
}

void LoadLevel(benchmark::State& state) {
    const playtest::RunOptions options = OptionsFor("Level", false);
    playtest::Run run(options);
    options.Launch.Begin();
    run.WaitUntil([] { return Scenes::ActiveName() == "Level"; }, 30);
    for (auto _ : state) {
        Scenes::Load("Level");
        run.Wait(0.1);
    }
}

BENCHMARK_CAPTURE(Drive, race, "Race", NoDrawing)
    ->Iterations(30 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drive, endless, "Endless", NoDrawing)
    ->Iterations(60 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replay, race, "Race")
    ->Iterations(30 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replay, endless, "Endless")
    ->Iterations(60 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drive, race_quality_0, "Race", 0)
    ->Iterations(10 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drive, race_quality_1, "Race", 1)
    ->Iterations(10 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Crash, race, "Race", 8.0)
    ->Iterations(10 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// Beside pillars and along a road's upright side, where for moments no place round the vehicle is clear.
BENCHMARK_CAPTURE(EndView, level_20, 20)
    ->Iterations(4 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EndView, level_100, 100)
    ->Iterations(4 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// The level's own end camera, round a motorcycle low in a hollow.
BENCHMARK_CAPTURE(EndView, level_80, 80)
    ->Iterations(4 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
// Drawn, in a tunnel, where no place round the car is clear and the picture leaves out the walls and the roof in
// front of it.
BENCHMARK_CAPTURE(EndView, level_54_drawn, 54, true)
    ->Iterations(4 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLevel)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
