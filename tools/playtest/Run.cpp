/*
 * Owns one engine from launch to quit and moves it on by frames of fixed length. Errors are
 * collected from before the engine is built until after it has ended, so those of startup and
 * shutdown count too. Wait and WaitUntil advance only through Step.
 */
#include "playtest/Run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Background.h"
#include "engine/core/Service.h"
#include "engine/platform/OffscreenDisplay.h"

namespace playtest {
namespace {

using namespace engine;

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "hairpin-playtest-XXXXXX";
    // Replaces the X's inside the string's own buffer, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path;
}

}  // namespace

Run::Run(const RunOptions& options)
    : _frameSeconds(1.0 / options.FramesPerSecond),
      _temporaryFolder(options.Launch.DataFolder.empty() ? MakeTemporaryFolder() : "") {
    Log::Written().Add({_lifeline, [this](const LogEntry& entry) {
                            if (entry.Level == LogLevel::Error) _errors.push_back(entry.Text);
                        }});
    EngineOptions engineOptions = options.Launch.EngineOptions();
    if (!_temporaryFolder.empty()) engineOptions.DataFolder = _temporaryFolder;
    engineOptions.Seed = options.Seed;
    engineOptions.Offline = true;
    engineOptions.StartDate = options.Date.value_or(DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr))));
    // Needs the final folder, and must come before the options are moved into the engine.
    _lock.emplace(engineOptions.DataFolder);
    _engine = std::make_unique<Engine>(std::move(engineOptions));
    if (options.Draw) Service<OffscreenDisplay>().DrawEveryFrame();
}

Run::~Run() {
    // The engine saves as it ends, so it must go before its folder does.
    _engine.reset();
    std::error_code ignored;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

void Run::Step() {
    WaitForBackgroundWork();
    _engine->RunFrame(_frameSeconds);
}

// Rounds to whole frames: at 60 per second, 0.4 s is 24 frames and 0.005 s is none.
void Run::Wait(double seconds) {
    for (long long frames = std::llround(seconds / _frameSeconds); frames > 0; --frames) Step();
}

// The condition is tested before the first step, so zero seconds still allow one test.
bool Run::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += _frameSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

bool Run::Finish() {
    // No Step may follow, as the engine is gone.
    _engine.reset();
    return std::ranges::all_of(_errors, [this](const std::string& error) {
        return std::ranges::any_of(_allowed,
                                   [&error](const std::string& text) { return error.find(text) != error.npos; });
    });
}

}  // namespace playtest
