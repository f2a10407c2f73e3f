/*
 * Turns the range and vehicle given into a list of level ids, then drives each level and prints a
 * result for every drive. The list is settled before the first drive, so a bad range or vehicle
 * ends the command with no results printed. A drive that throws counts as unfinished, and the
 * levels after it are still driven.
 */
#include "playtest/levels/LevelsCommand.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdio>
#include <limits>

#include "app/CommandLine.h"
#include "engine/core/OutOfMemory.h"
#include "playtest/ScriptLine.h"
#include "playtest/levels/Catalogue.h"

namespace playtest {
namespace {

/// Those of the range that the chosen vehicle can drive.
std::vector<int> ListLevels(const LevelsCommand& command, const RunOptions& options) {
    // Ends with this function, so it is gone before the first trial starts.
    const Run run(options);
    const int count = catalogue::Game()->LevelCount();
    const int last = command.Last.value_or(count - 1);
    // With 20 levels the ids are 0 to 19: a LAST of 20 is refused, and so is a FIRST of 20 alone,
    // as last is then 19.
    if (command.First > last || last >= count)
        throw UsageError(fmt::format("expected a range of level ids from 0 to {}", count - 1));

    const std::string& vehicle = command.Trial.Vehicle;
    const auto kind = catalogue::KindOfVehicle(vehicle);
    if (!kind && !vehicle.empty()) throw UsageError("there is no vehicle " + vehicle);

    std::vector<int> ids;
    for (int id = command.First; id <= last; ++id) {
        // With a kind, levels of other kinds are left out silently, so the list may be empty.
        if (!kind || *kind == catalogue::KindOfLevel(id)) ids.push_back(id);
    }
    return ids;
}

TrialResult PlayAndPrint(const RunOptions& run, const TrialOptions& options, int id, std::optional<int> revivePoint) {
    // A drive that throws leaves this as it is, so the line printed still has the id and revive
    // point, with Finished false.
    TrialResult result{.Id = id, .RevivePoint = revivePoint};
    try {
        result = PlayTrial(run, options, id, revivePoint);
    } catch (const std::exception& error) {
        engine::EndIfOutOfMemory();
        fmt::print(stderr, "the level with id {} {}\n", id, error.what());
    }
    fmt::print("{}\n", result.ToJson());
    // Output to a pipe or file is buffered in blocks; flushing lets a reader see each line as its
    // drive ends.
    std::fflush(stdout);
    return result;
}

}  // namespace

void LevelsCommand::AddOptionsTo(CLI::App& command) {
    constexpr int Most = std::numeric_limits<int>::max();
    app::AddWholeNumber(command, "FIRST", First, 0, Most, "The first level's id (0)");
    app::AddWholeNumber<int>(
        command, "LAST", [this](int id) { Last = id; }, 0, Most, "The last level's id (the end of the list)");
    command.add_option("--vehicle", Trial.Vehicle, "Drive this vehicle, in the levels of its kind")->type_name("NAME");
    app::AddWholeNumber(command, "--upgrades", Trial.UpgradeLevel, 1, Most,
                        "The level of every upgrade, up to its highest (1)");
    command.add_flag("--throttle-only", Trial.ThrottleOnly, "Hold the throttle, and never steer");
    command.add_flag("--revives", FromRevivePoints, "Also drive from each revive point after the start");
    command.add_option("--shots", Trial.ShotFolder, "Save screenshots of each drive from the start here")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    command.add_option("--shot-every", Trial.ShotInterval, "Seconds of driving between screenshots (4)")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
    app::RefuseOptionsAsValues(command);
}

// A level with 3 revive points is driven from the start, then from 1 and 2. If the start drive
// threw, RevivePoints is 0 and the level gets no more drives. An empty list gives true.
bool LevelsCommand::Play(const RunOptions& options) const {
    bool allFinished = true;
    for (const int id : ListLevels(*this, options)) {
        const TrialResult whole = PlayAndPrint(options, Trial, id, std::nullopt);
        allFinished &= whole.Finished;
        // The first revive point is the start itself.
        for (int point = 1; FromRevivePoints && point < whole.RevivePoints; ++point)
            allFinished &= PlayAndPrint(options, Trial, id, point).Finished;
    }
    return allFinished;
}

}  // namespace playtest
