/*
 * Drives one run of the engine: sets up the services, steps them through each frame in a fixed
 * order, and tears them down. A frame takes input, runs as many physics steps as the clock asks
 * for, then updates and draws the picture, and last loads, destroys and unloads. The state behind
 * the static functions is itself a service, so it is shared by the whole process and ends with the
 * run. Hooks, streams and routines take turns within the phases, so moving a line changes what
 * others see in that frame.
 */
#include "engine/runtime/Engine.h"

#include <filesystem>
#include <new>

#include "engine/content/ContentStore.h"
#include "engine/core/Clock.h"
#include "engine/core/OutOfMemory.h"
#include "engine/core/Phase.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneSwitch.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct RunState {
    EngineOptions Options;
    CallbackList<bool> FocusChanged;
    bool QuitRequested = false;
    bool Focused = true;
    bool Paused = false;
};

void Run(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) OnPhase(phase).Invoke();
}

// Hooks go before stream subscribers at each moment that uses this; routines are resumed
// separately by the caller.
void RunHooksAndStreams(Stream moment) {
    Service<World>().Hooks.Run(moment);
    Service<Scheduler>().Fire(moment);
}

}  // namespace

Engine::Engine(EngineOptions options) {
    EndOutOfMemoryOnEveryThread();
    Log::Clear();
    Service<Random>().Seed(options.Seed);
    Service<Clock>().StartDate = options.StartDate;
    // Last, because the move empties `options`, which the lines above still read.
    Service<RunState>().Options = std::move(options);
}

Engine::~Engine() {
    World& world = Service<World>();
    // The quit hooks run while the objects still exist; assets go after the objects that may use
    // them.
    world.BroadcastQuit();
    world.DestroyAll(DestroyReason::Quit);
    Service<Scheduler>().Clear();
    Service<ContentStore>().UnloadAll();
    Run({Phase::Commit});
    // Must stay last: everything above fetches services.
    detail::EndServices();
}

void Engine::RunFrame(double seconds, std::optional<double> sinceLaunch) {
    // Running out of memory ends here; other exceptions pass on to the host.
    try {
        RunFrameSteps(seconds, sinceLaunch);
    } catch (const std::bad_alloc&) {
        EndOutOfMemory("a frame");
    }
}

void Engine::RunFrameSteps(double seconds, std::optional<double> sinceLaunch) {
    Clock& clock = Service<Clock>();
    World& world = Service<World>();
    Scheduler& scheduler = Service<Scheduler>();

    clock.BeginFrame(seconds, sinceLaunch);
    // Scenes change before input and hooks, so one frame does not mix two scenes.
    Service<SceneSwitch>().Apply();
    // What a finger or a key did reaches the widgets before the steps, so that an on-screen pedal drives the
    // frame's first step as a key does, whatever the frame rate; they meet the picture that the player saw.
    Run({Phase::Input, Phase::Actions, Phase::Interface});
    world.Hooks.StartPending();

    // May run no step or several, depending on the time the clock has gathered.
    while (clock.BeginStep()) {
        RunPhysicsStep();
        clock.EndStep();
    }

    Run({Phase::Interpolation});
    RunHooksAndStreams(Stream::Frame);
    scheduler.Resume(Stream::Frame);
    Run({Phase::Tweens, Phase::Animation});
    RunHooksAndStreams(Stream::LateFrame);
    // A second time, for what the frame's hooks and routines added, so that it is started before
    // this frame is drawn.
    world.Hooks.StartPending();
    Run({Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Audio, Phase::Drawing});

    scheduler.Fire(Stream::EndOfFrame);
    scheduler.Resume(Stream::EndOfFrame);
    Run({Phase::Loading});
    // Destruction waits until the frame's hooks and routines are done, and comes before unloading
    // so that assets whose last owner has just gone can go too.
    world.DestroyDoomed();
    Service<ContentStore>().UnloadUnowned();
    Run({Phase::Commit});
}

void Engine::RunPhysicsStep() {
    Run({Phase::StepBegin});
    RunHooksAndStreams(Stream::PhysicsStep);
    Run({Phase::Simulation, Phase::Contacts});
    // Routines waiting for a step resume after simulation and contacts, whereas the step's hooks
    // run before them.
    Service<Scheduler>().Resume(Stream::PhysicsStep);
}

const EngineOptions& Engine::Options() {
    return Service<RunState>().Options;
}

std::string Engine::Version() {
    return HAIRPIN_VERSION;
}

std::string Engine::PlatformName() {
    return HAIRPIN_PLATFORM;
}

std::string Engine::DefaultContentFolder() {
    namespace fs = std::filesystem;
    // Chooses the overloads that report errors instead of throwing. If the link can't be read, the
    // path is empty and `built` becomes `content` in the working directory.
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/hairpin/content";
    const fs::path built = programFolder / "content";
    // The folder beside the program wins; for a program in `/usr/bin` the other is
    // `/usr/share/hairpin/content`. With neither present, the result is a folder that does not
    // exist.
    return !fs::is_directory(built, ignored) && fs::is_directory(installed, ignored) ? installed : built;
}

void Engine::RequestQuit() {
    // Just sets a flag: the current frame runs to its end, and the host has to ask.
    Service<RunState>().QuitRequested = true;
}

bool Engine::QuitRequested() {
    return Service<RunState>().QuitRequested;
}

void Engine::SetFocused(bool focused) {
    // A repeated report does nothing. The flag changes before the callbacks, so `IsFocused`
    // already agrees with what they are told.
    if (std::exchange(Service<RunState>().Focused, focused) == focused) return;
    FocusChanged().Invoke(focused);
    Service<World>().BroadcastFocus(focused);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(Service<RunState>().Paused, paused) != paused) Service<World>().BroadcastPause(paused);
}

bool Engine::IsFocused() {
    return Service<RunState>().Focused;
}

CallbackList<bool>& Engine::FocusChanged() {
    return Service<RunState>().FocusChanged;
}

}  // namespace engine
