/*
 * Builds a command line with three subcommands, runs the one chosen and turns its outcome into the
 * exit status: 0 for a pass, 1 for a failure, 2 for bad usage. The subcommands share one
 * RunOptions, which works because exactly one of them has to be given. Parsing fills the objects
 * that main holds, and the chosen work starts only after it.
 */
#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/CommandLine.h"
#include "engine/core/OutOfMemory.h"
#include "playtest/ContentCheck.h"
#include "playtest/Script.h"
#include "playtest/levels/LevelsCommand.h"

namespace {

using namespace playtest;

constexpr int Failed = 1;
constexpr int BadUsage = 2;

// The tool owns the command returned. The command's options keep references to the RunOptions,
// which must outlive the parsing.
CLI::App& AddCommand(CLI::App& tool, const std::string& name, const std::string& help, RunOptions& options) {
    CLI::App& command = *tool.add_subcommand(name, help);
    options.Launch.AddOptionsTo(command);
    app::AddWholeNumber(command, "--seed", options.Seed, std::uint64_t{0}, UINT64_MAX, "The random seed (1)");
    app::AddWholeNumber(command, "--fps", options.FramesPerSecond, 5, 1000, "The simulated frame rate (60)");
    const auto readDate = [&options](const std::string& text) {
        options.Date = engine::DateTime::Parse(text);
        // Reaches main as a ParseError, so a malformed date exits with 2 before any run starts.
        if (!options.Date) throw CLI::ValidationError("--date", "expected YYYY-MM-DDTHH:MM:SS");
    };
    command.add_option_function<std::string>("--date", readDate, "The device clock at launch")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    command.add_flag("--draw", options.Draw, "Draw every frame off screen, for measuring");
    app::RefuseOptionsAsValues(command);
    return command;
}

std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    // For - it does not matter whether a file opened, as standard input is read instead.
    if (path != "-" && !file) throw UsageError("cannot read " + path);
    return {std::istreambuf_iterator<char>(path == "-" ? std::cin : file), {}};
}

bool RunScript(const RunOptions& options, const std::string& path) {
    // Comes before the run is made, so an unreadable script is refused without one.
    const Script script(ReadScript(path), path);
    Run run(options);
    options.Launch.Begin();
    run.Step();
    const bool played = script.Play(run);
    // Finish stands first so that it is called even when the script failed; the other way round,
    // && would skip it.
    return run.Finish() && played;
}

}  // namespace

int main(int argc, char** argv) {
    // Over a file-size limit a write fails as it does on a full disk, and the save copes with that.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App tool("Plays Hairpin from a script, without a window and as fast as the machine allows.", "playtest");
    tool.require_subcommand(1)->failure_message(CLI::FailureMessage::help);

    RunOptions options;
    std::string scriptPath;
    CLI::App& run = AddCommand(tool, "run", "Play a script", options);
    run.add_option("SCRIPT", scriptPath, "A script file, or - for standard input")->required();
    LevelsCommand levelsCommand;
    CLI::App& levels =
        AddCommand(tool, "levels", "Drive levels with the autopilot, and print a line for each", options);
    levelsCommand.AddOptionsTo(levels);
    AddCommand(tool, "content", "Load every scene, template and data asset, and report each fault", options);

    try {
        tool.parse(argc, argv);
        // An App converts to true once it has been parsed, so when neither of these has, the
        // command was content.
        const bool passed = run      ? RunScript(options, scriptPath)
                            : levels ? levelsCommand.Play(options)
                                     : CheckContent(options);
        return passed ? 0 : Failed;
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error. A request for help gives 0; CLI11's error codes, such as
        // 105 for a failed validation, all become 2.
        return tool.exit(error) == 0 ? 0 : BadUsage;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return BadUsage;
    } catch (const std::exception& error) {
        engine::EndIfOutOfMemory();
        fmt::print(stderr, "{}\n", error.what());
        return Failed;
    }
}
