/*
 * Opens an endless run by announcing its start, then listens for the messages that end it. A loss
 * sent with false, or a finish, closes the run interface and sets a flag. The listeners are held
 * only while the component is enabled.
 */
#include "game/endless/EndlessModStarter.h"

#include "engine/services/AnalyticsService.h"
#include "foundation/events/EventController.h"
#include "game/levels/RunFlow.h"

namespace Game::Endless {

using namespace engine;
using namespace helpful;

void EndlessModStarter::Describe(Type<EndlessModStarter>& type) {
    type.Operation("ForceStopGame", &EndlessModStarter::ForceStopGame);
}
ENGINE_REGISTER(EndlessModStarter);

void EndlessModStarter::Enabled() {
    EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &EndlessModStarter::OnPlayerLose);
    EventController::AddListener(DefaultEventMessage::OnGameFinish, this, &EndlessModStarter::OnGameFinish);
}

void EndlessModStarter::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::OnPlayerLose, this, &EndlessModStarter::OnPlayerLose);
    EventController::RemoveListener(DefaultEventMessage::OnGameFinish, this, &EndlessModStarter::OnGameFinish);
}

void EndlessModStarter::Started() {
    EventController::Invoke(DefaultEventMessage::HideSceneLoader);
    RunFlow::ShowMobileControls();
    EventController::Invoke(DefaultEventMessage::OnGameStart);
    Service<AnalyticsService>().SendDesignEvent("Endless:GameStart");
}

void EndlessModStarter::ForceStopGame() {
    // The true marks a stop by the player, which EndlessScoreCalculator words as such on its end
    // panel; once the flag is set, nothing is sent.
    if (!_gameFinished) EventController::Invoke(DefaultEventMessage::OnPlayerLose, true);
}

void EndlessModStarter::OnPlayerLose(bool isPlayer) {
    if (!isPlayer) EndRun();
}

void EndlessModStarter::OnGameFinish() {
    // A finish that follows a crash finds the interface closed already.
    if (!_gameFinished) EndRun();
}

void EndlessModStarter::EndRun() {
    _gameFinished = true;
    RunFlow::CloseRunInterface();
}

}  // namespace Game::Endless
