#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>

#include "playtest/ContentCheck.h"
#include "playtest/Script.h"

namespace {

using namespace playtest;

constexpr int Failed = 1;
constexpr int BadUsage = 2;

/// An option whose text a function turns into a value, or into none when it is malformed.
template <class Value, class Parse>
void AddParsedOption(CLI::App& command, const std::string& name, Value& value, Parse parse, const std::string& help) {
    const auto read = [name, &value, parse](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed) throw CLI::ValidationError(name, "cannot read '" + text + "'");
        value = *parsed;
    };
    command.add_option_function<std::string>(name, read, help);
}

CLI::App& AddCommand(CLI::App& tool, const std::string& name, const std::string& help, RunOptions& options) {
    CLI::App& command = *tool.add_subcommand(name, help);
    command.add_option("--data-dir", options.DataFolder, "The save folder (default: a fresh temporary one)");
    command.add_option("--content", options.ContentFolder, "The content folder")->check(CLI::ExistingDirectory);
    command.add_option("--scene", options.Scene, "After start-up, go to this scene instead of the menu");
    command.add_option("--seed", options.Seed, "The random seed (1)");
    command.add_option("--fps", options.FramesPerSecond, "The simulated frame rate (60)")->check(CLI::Range(5, 1000));
    AddParsedOption(command, "--size", options.Size, app::ScreenSize::Parse, "The screen size as WxH (1280x720)");
    command.add_flag("--touch", options.Touch, "Behave as a touch device");
    AddParsedOption(command, "--date", options.Date, engine::DateTime::Parse,
                    "The device clock at launch, as YYYY-MM-DDTHH:MM:SS");
    command.add_flag("--draw", options.Draw, "Draw every frame off screen, for measuring");
    return command;
}

std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    if (path != "-" && !file) throw UsageError("cannot read " + path);
    return {std::istreambuf_iterator<char>(path == "-" ? std::cin : file), {}};
}

bool RunScript(const RunOptions& options, const std::string& path) {
    const Script script(ReadScript(path), path);
    Run run(options);
    app::Launch(options.Scene);
    run.Step();
    const bool played = script.Play(run);
    return run.Finish() && played;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App tool("Plays Hairpin from a script, without a window and as fast as the machine allows.", "playtest");
    tool.require_subcommand(1).failure_message(CLI::FailureMessage::help);

    RunOptions options;
    std::string scriptPath;
    CLI::App& run = AddCommand(tool, "run", "Play a script", options);
    run.add_option("SCRIPT", scriptPath, "A script file, or - for standard input")->required();
    AddCommand(tool, "content", "Load every scene, template and data asset, and report each fault", options);

    try {
        tool.parse(argc, argv);
        const bool passed = run ? RunScript(options, scriptPath) : CheckContent(options);
        return passed ? 0 : Failed;
    } catch (const CLI::ParseError& error) {
        return tool.exit(error) == 0 ? 0 : BadUsage;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return BadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return Failed;
    }
}
