#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cctype>
#include <csignal>
#include <random>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/OutOfMemory.h"
#include "engine/core/Service.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/GlSurface.h"
#include "engine/platform/Window.h"
#include "engine/storage/DataFolderLock.h"

namespace {

constexpr int Failed = 1;
constexpr int BadUsage = 2;

struct Options {
    app::Launch Launch;
    bool Fullscreen = false;
    bool Offline = false;
};

void Play(const Options& options) {
    using namespace engine;
    const app::Launch& launch = options.Launch;
    EngineOptions engineOptions = launch.EngineOptions();
    if (engineOptions.DataFolder.empty()) engineOptions.DataFolder = UserDataFolder("hairpin");
    // Taken before anything opens, so that a second copy shows no window of its own and writes nothing.
    const DataFolderLock lock(engineOptions.DataFolder);

    const auto surface = GlSurface::OpenWindow("Hairpin", launch.Width, launch.Height, options.Fullscreen);
    engineOptions.Seed = std::random_device()();
    engineOptions.Offline = options.Offline;

    Engine engine(engineOptions);
    try {
        launch.Begin();
    } catch (const std::exception& error) {
        engine::EndIfOutOfMemory("the start");
        surface->ShowError(error.what());
        throw;
    }
    Service<AudioSystem>().SetDevice(OpenAudioDevice());
    Window(engine, *surface).Run();
    if (const std::string failure = app::Launch::Failure(); !failure.empty()) {
        surface->ShowError(failure);
        throw std::runtime_error(failure);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Over a file-size limit a write fails as it does on a full disk, and the save copes with that.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    CLI::App command("Hairpin, a driving game.", "hairpin");
    options.Launch.AddOptionsTo(command);
    command.add_flag("--fullscreen", options.Fullscreen, "Fill the screen; F11 switches while playing");
    command.add_flag("--offline", options.Offline, "Make no use of the network");
    command.set_version_flag("--version", "Hairpin " + engine::Engine::Version());
    command.failure_message(CLI::FailureMessage::help);
    app::RefuseOptionsAsValues(command);

    // The version is answered first, so that a mistake elsewhere on the line does not hide it.
    if (app::AsksForVersion(argc, argv)) {
        fmt::print("{}\n", command.version());
        return 0;
    }
    try {
        command.parse(argc, argv);
        Play(options);
        return 0;
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? 0 : BadUsage;
    } catch (const engine::DataFolderUnavailable& error) {
        fmt::print(stderr, "hairpin: {}\n", error.what());
        // A box is as wide as its longest line, and a folder's path can be long.
        std::string text = error.what();
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        for (const std::string_view from : {" on the data folder ", "; "}) {
            if (const std::size_t at = text.find(from); at != std::string::npos)
                text.replace(at, from.size(), std::string(from.substr(0, from.size() - 1)) + "\n");
        }
        engine::ShowErrorBox("Hairpin", text);
        return Failed;
    } catch (const std::exception& error) {
        engine::EndIfOutOfMemory();
        fmt::print(stderr, "hairpin: {}\n", error.what());
        return Failed;
    }
}
