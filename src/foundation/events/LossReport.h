#pragma once

#include "engine/Core.h"

namespace Tavrolin::Scripts::DataAssets::Constants {

/// What ended a run in the player's own failure.
ENGINE_ENUM(LossCause, Unknown, Restarted, Stuck, UpsideDown, InAir, OffRoad, OffTheLand, RiderFell);

}  // namespace Tavrolin::Scripts::DataAssets::Constants

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {

using Tavrolin::Scripts::DataAssets::Constants::LossCause;

/// Sends `OnPlayerLose` with false for a failure of the player's own, and lets its listeners ask why while they hear
/// it. A loss sent in any other way has the cause Unknown.
class LossReport {
public:
    static void Send(LossCause cause);
    /// The cause of the loss being sent; Unknown outside `Send`.
    static LossCause Current();
};

/// Loses the run for its cause, from a wired event: a kill zone, a probe, a timer.
class LossReporter : public engine::Component {
public:
    LossCause Cause = LossCause::Unknown;

    void Report() { LossReport::Send(Cause); }

    static void Describe(engine::Type<LossReporter>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem
