#pragma once

#include <optional>
#include <string>

#include "playtest/Run.h"

namespace playtest {

/// How levels are to be driven.
struct TrialOptions {
    std::string Vehicle;  ///< a name in the catalogue; empty for the free vehicle of each level's kind
    int UpgradeLevel = 1;
    bool ThrottleOnly = false;
    std::string ShotFolder;   ///< empty for no screenshots
    double ShotInterval = 4;  ///< s of driving between screenshots
};

/// One drive through a level.
struct TrialResult {
    int Id = 0;
    std::string VehicleKind;
    std::optional<int> RevivePoint;
    int RevivePoints = 0;  ///< that the level has
    bool Finished = false;
    double Seconds = 0;  ///< from the release of the vehicle
    double Metres = 0;
    double AirSeconds = 0;
    double TopSpeed = 0;  ///< m/s
    double EndedAt = 0;   ///< m along the road

    std::string ToJson() const;
};

/// Launches the game for a player who has reached the level, and drives it from its start or from a revive point.
/// Throws when the level does not start, or the game logs an error.
TrialResult PlayTrial(RunOptions run, const TrialOptions& options, int id, std::optional<int> revivePoint);

}  // namespace playtest
