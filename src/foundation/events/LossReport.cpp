/*
 * Keeps the cause of a loss in one variable for as long as the loss message is being sent, so
 * listeners can read it without a parameter.
 */
#include "foundation/events/LossReport.h"

#include "foundation/events/EventController.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {

using Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::NameConstants::DefaultEventMessage;

namespace {

LossCause current = LossCause::Unknown;  // everything runs on the main thread

}  // namespace

void LossReport::Send(LossCause cause) {
    // Puts the outer cause back on every exit, by an exception too. If a listener of Send(Stuck)
    // calls Send(InAir), the cause reads InAir, then Stuck again, then Unknown.
    struct Restore {
        LossCause Outer;
        ~Restore() { current = Outer; }
    } restore{std::exchange(current, cause)};
    EventController::Invoke(DefaultEventMessage::OnPlayerLose, false);
}

LossCause LossReport::Current() {
    return current;
}

void LossReporter::Describe(engine::Type<LossReporter>& type) {
    type.Field("Cause", &LossReporter::Cause);
    type.Operation("Report", &LossReporter::Report);
}
ENGINE_REGISTER(LossReporter);

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem
