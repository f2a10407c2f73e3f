#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/DataFolderLock.h"

namespace playtest {

struct RunOptions {
    app::Launch Launch;  ///< without a data folder, the run gets a fresh temporary one
    std::uint64_t Seed = 1;
    int FramesPerSecond = 60;
    bool Draw = false;
    std::optional<engine::DateTime> Date;  ///< none for the present
};

/// One launch of the real game: offline, silent, without a window, on a simulated clock.
class Run {
public:
    /// Starts the engine. `RunOptions::Launch` then begins the game. Throws DataFolderInUse as the game does.
    explicit Run(const RunOptions& options);
    ~Run();

    void Step();
    /// In unscaled time.
    void Wait(double seconds);
    /// Steps until the condition holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Error lines that contain the text are expected, whenever they come.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }

    /// Quits the game, and says whether it logged no error but the allowed ones.
    bool Finish();

private:
    double _frameSeconds;
    std::string _temporaryFolder;
    std::vector<std::string> _errors;
    std::vector<std::string> _allowed;
    engine::Lifeline _lifeline;
    std::optional<engine::DataFolderLock> _lock;  ///< outlives the engine, which saves as it ends
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace playtest
