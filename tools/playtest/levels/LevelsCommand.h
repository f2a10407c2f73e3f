#pragma once

#include <optional>

#include "playtest/levels/LevelTrial.h"

namespace playtest {

/// `playtest levels`: drives a range of levels, each in a launch of its own, and prints a line for every drive.
struct LevelsCommand {
    int First = 0;
    std::optional<int> Last;  ///< none for the end of the list
    bool FromRevivePoints = false;
    TrialOptions Trial;

    /// This object must outlive the parsing.
    void AddOptionsTo(CLI::App& command);
    /// Says whether every drive reached the finish. Throws `UsageError` for an unknown level or vehicle.
    bool Play(const RunOptions& options) const;
};

}  // namespace playtest
