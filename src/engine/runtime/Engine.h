#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/DateTime.h"

namespace engine {

struct EngineOptions {
    std::vector<std::string> ContentFolders;  ///< searched in order
    std::string DataFolder;                   ///< saves and settings
    std::uint64_t Seed = 1;                   ///< of `Service<Random>()`
    bool Offline = true;                      ///< nothing but loopback is reached
    /// When set, the device clock reads this at launch, is in UTC, and moves with the frames.
    std::optional<DateTime> StartDate;
};

/// One run of the engine, from construction to destruction; a process can have many, one after another. The host
/// provides its devices, loads a scene and calls `RunFrame` until `QuitRequested`.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Runs the quit hooks, disables and destroys every object, unloads the assets, commits, and ends the services.
    ~Engine();

    /// Runs one frame that lasted `seconds` of real time; `sinceLaunch` as `Clock::BeginFrame` takes it.
    void RunFrame(double seconds, std::optional<double> sinceLaunch = std::nullopt);

    static const EngineOptions& Options();
    static std::string Version();
    /// "Linux", "Android", "iOS" and so on.
    static std::string PlatformName();
    /// The content folder that was built or installed with the running program.
    static std::string DefaultContentFolder();

    static void RequestQuit();
    static bool QuitRequested();

    /// The host reports these. Services hear first, then the components.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static bool IsFocused();
    static CallbackList<bool>& FocusChanged();

private:
    void RunFrameSteps(double seconds, std::optional<double> sinceLaunch);
    void RunPhysicsStep();
};

}  // namespace engine
