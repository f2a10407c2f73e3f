/*
 * Takes one race from its saved number to its result. `Started` loads the number, makes the track,
 * shows the run's interface and announces the start; from then on the events for a loss and a
 * finish drive it. Both handlers go through `EndRace`, so the first to arrive decides the result
 * and later ones do nothing. Only a win raises and saves the number, so a lost race comes up again
 * with the same track.
 */
#include "game/race/MultiplayerLevelSpawner.h"

#include "engine/road/Road.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "game/economy/Formats.h"
#include "game/levels/CarFailChecker.h"
#include "game/levels/LevelMoneyPayer.h"
#include "game/levels/RunFlow.h"
#include "game/race/RaceController.h"

namespace Multiplayer {

using namespace engine;
using namespace helpful;
using Morvane::Scripts::Utilities::MoneyFormat;
namespace RunFlow = Game::RunFlow;

void MultiplayerLevelSpawner::Describe(Type<MultiplayerLevelSpawner>& type) {
    type.Field("LevelLibrary", &MultiplayerLevelSpawner::LevelLibrary).Needed();
    type.Field("WinPanel", &MultiplayerLevelSpawner::WinPanel).Needed();
    type.Field("LosePanel", &MultiplayerLevelSpawner::LosePanel).Needed();
    type.Field("LosePlaceText", &MultiplayerLevelSpawner::LosePlaceText);
    type.Field("LoseOrderText", &MultiplayerLevelSpawner::LoseOrderText);
    type.Field("LoseCauseText", &MultiplayerLevelSpawner::LoseCauseText);
    type.Field("RewardSystem", &MultiplayerLevelSpawner::RewardSystem);
    type.Field("RewardText", &MultiplayerLevelSpawner::RewardText).Needed();
    type.Field("WinRewardText", &MultiplayerLevelSpawner::WinRewardText);
    type.Operation("ForceWin", &MultiplayerLevelSpawner::ForceWin);
}
ENGINE_REGISTER(MultiplayerLevelSpawner);

void MultiplayerLevelSpawner::Enabled() {
    EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &MultiplayerLevelSpawner::OnPlayerLose);
    EventController::AddListener(DefaultEventMessage::OnGameFinish, this, &MultiplayerLevelSpawner::OnGameFinish);
}

void MultiplayerLevelSpawner::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::OnPlayerLose, this, &MultiplayerLevelSpawner::OnPlayerLose);
    EventController::RemoveListener(DefaultEventMessage::OnGameFinish, this, &MultiplayerLevelSpawner::OnGameFinish);
}

void MultiplayerLevelSpawner::Started() {
    LoadLevelIndex();
    CreateLevel();
    Report(ProgressionStatus::Start);
}

void MultiplayerLevelSpawner::LoadLevelIndex() {
    // A damaged save may hold a number that names no track, or that has no successor.
    _levelIndex = Clamp(SaveController::Load(MP_LEVEL_INDEX_SAVE_KEY, 0), 0, std::numeric_limits<int>::max() - 1);
}

void MultiplayerLevelSpawner::CreateLevel() {
    // The race number may run past the end of the list, as `GetLevel` wraps it: with 5 tracks,
    // number 7 makes the one at 2. The library's reference kind asks for a `LevelMoneyPayer` on a
    // track, and the reward is read from there.
    const int reward = Instantiate(LevelLibrary->GetLevel(_levelIndex))->Find<Game::LevelMoneyPayer>()->Reward;
    RewardText->SetText("<sprite=0>  " + MoneyFormat::DefaultWithoutIcon(reward));
    if (WinRewardText) WinRewardText->SetText(MoneyFormat::Default(reward));
    OnLevelCreated();
}

void MultiplayerLevelSpawner::OnLevelCreated() {
    EventController::Invoke(DefaultEventMessage::HideSceneLoader);
    RunFlow::ShowPopup(PopupNames::GUIPopup);
    RunFlow::ShowMobileControls();
    EventController::Invoke(DefaultEventMessage::OnGameStart);
}

bool MultiplayerLevelSpawner::EndRace() {
    // The exchange sets the flag and gives its former value, so only the first call gets past.
    // Without it, a finish that follows a loss would also open the win panel and raise the race
    // number.
    if (std::exchange(_gameFinished, true)) return false;
    RunFlow::CloseRunInterface();
    RunFlow::SlowDown(END_GAME_TIME_SCALE);
    return true;
}

void MultiplayerLevelSpawner::OnPlayerLose(bool) {
    if (!EndRace()) return;
    ShowStandings();
    // A rival may come in while the player is held up short of the time that loses a run, or where no scenery is near,
    // or crawls along a barrier of the track.
    helpful::LossCause failure = helpful::LossCause::Unknown;
    if (const Ref<Game::CarFailChecker> checker = FindInScene<Game::CarFailChecker>())
        failure = checker->Failure(FindInScene<Road>().Get()).value_or(helpful::LossCause::Unknown);
    RunFlow::ShowLossLine(LoseCauseText, failure);
    LosePanel->SetActive(true);
    Report(ProgressionStatus::Fail);
}

void MultiplayerLevelSpawner::ShowStandings() const {
    const Ref<RaceController> race = FindInScene<RaceController>();
    if (!race) return;
    // The controller ranks only every few physics steps, so its last order may be older than the
    // loss that is shown here.
    race->UpdateLeaderboard();
    if (LosePlaceText) LosePlaceText->SetText(race->PlayerPlace());
    if (LoseOrderText) LoseOrderText->SetText(race->Order());
}

void MultiplayerLevelSpawner::OnGameFinish() {
    if (!EndRace()) return;
    // In unscaled time, because `EndRace` has just slowed the game: at a scale of 0.05, each
    // second of the delay would last twenty.
    CallAfter(RunFlow::WinPanelDelay, {this, [this] { WinPanel->SetActive(true); }}, TimeBase::Unscaled);
    // Reported before the number goes up, so that it names the race just won: index 4 is sent as
    // "5", and then 5 is saved for the next race.
    Report(ProgressionStatus::Complete);
    IncreaseLevelIndex();
}

void MultiplayerLevelSpawner::IncreaseLevelIndex() {
    SaveController::Save(MP_LEVEL_INDEX_SAVE_KEY, ++_levelIndex);
}

void MultiplayerLevelSpawner::Report(ProgressionStatus status) const {
    Service<AnalyticsService>().SendProgressionEvent(status, "Multiplayer", std::to_string(_levelIndex + 1));
}

}  // namespace Multiplayer
