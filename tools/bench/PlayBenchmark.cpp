#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Service.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "playtest/Run.h"
#include "playtest/driving/Autopilot.h"
#include "playtest/driving/PlayerVehicle.h"
#include "vehicle/core/CarController.h"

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

/// One iteration is one frame of the autopilot's drive, from the start on. The peak memory is the whole process's.
void Drive(benchmark::State& state, const char* scene, int quality) {
    const playtest::RunOptions options = OptionsFor(scene, quality != NoDrawing);
    playtest::Run run(options);
    options.Launch.Begin();
    if (!run.WaitUntil([&] { return Scenes::ActiveName() == scene; }, 30))
        return state.SkipWithError("the scene did not load");
    RenderSettings::Current().SetLevel(std::max(quality, 0));
    Service<playtest::Autopilot>().SetEngaged(true);
    const auto isUnderWay = [] {
        const auto vehicle = playtest::FindPlayerVehicle();
        return vehicle && vehicle->CurrentSpeed() > 1;
    };
    if (!run.WaitUntil(isUnderWay, 30)) return state.SkipWithError("there was no start");

    double worst = 0;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        run.Step();
        worst = std::max(worst, ThreadMilliseconds() - start);
    }
    state.counters["played_seconds"] = {static_cast<double>(state.iterations()) / FramesPerSecond,
                                        benchmark::Counter::kIsRate};
    state.counters["worst_ms"] = worst;
    state.counters["peak_MiB"] = PeakMebibytes();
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

BENCHMARK_CAPTURE(Drive, race, "Race", NoDrawing)->Iterations(30 * FramesPerSecond)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drive, endless, "Endless", NoDrawing)
    ->Iterations(60 * FramesPerSecond)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drive, race_quality_0, "Race", 0)
    ->Iterations(10 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drive, race_quality_1, "Race", 1)
    ->Iterations(10 * FramesPerSecond)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLevel)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
