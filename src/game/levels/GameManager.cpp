/*
 * Runs a level scene from building the level to showing how the run ended. Started builds the
 * selected level and waits for its roads before OnLevelCreated announces the start; in test mode
 * it goes straight to the announcement. After that the loss and finish events drive it, and
 * _gameFinished lets only the first of them end the run, until TriggerRevive clears it. LevelSkip,
 * at the end, moves the selection on without a finish.
 */
#include "game/levels/GameManager.h"

#include "engine/road/Road.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "game/economy/Formats.h"
#include "game/levels/DynamicRewardSystem.h"
#include "game/levels/LevelMoneyPayer.h"
#include "game/levels/ReviveController.h"
#include "game/levels/RunFlow.h"
#include "services/ads/AdManager.h"
#include "utils/scene_loading/SceneLoader.h"

namespace Tavrolin::Scripts::Game {

using namespace engine;
using namespace helpful;
namespace RunFlow = ::Game::RunFlow;

namespace {

// An index, counted from 0, so it stands for the sixteenth level. WrapLevels selects it with a
// checked lookup, so the list must reach at least this far.
constexpr int FirstRepeatedLevel = 15;  ///< where play goes on after the end of the list

void ForgetLosses() {
    // With the key gone, the next Load falls back to its default of 0.
    Service<KeyValueStore>().DeleteKey(EnumName(GameValues::LosesCount));
}

/// A counter one higher. One that a damaged save holds out of range starts again.
int Incremented(int count) {
    // Adding 1 to the highest int would overflow, which is undefined. The restart is at 1 and not
    // 0, as the present event counts: 7 gives 8, -4 gives 1.
    return count < 0 || count == std::numeric_limits<int>::max() ? 1 : count + 1;
}

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.MarksLevel();
    type.Field("_gameInfo", &GameManager::_gameInfo).Needed();
    type.Field("_losesCountToSuggestLevelSkip", &GameManager::_losesCountToSuggestLevelSkip, ranges::Counts);
    type.Field("_test", &GameManager::_test);
    type.Field("WinPanel", &GameManager::WinPanel).Needed();
    type.Field("LosePanel", &GameManager::LosePanel).Needed();
    type.Field("RewardSystem", &GameManager::RewardSystem);
    type.Field("RewardText", &GameManager::RewardText).Needed();
    type.Field("ContinueButton", &GameManager::ContinueButton).Needed();
    type.Field("SkipButton", &GameManager::SkipButton).Needed();
    type.Field("ReviveButton", &GameManager::ReviveButton).Needed();
    type.Field("LoseCauseText", &GameManager::LoseCauseText);
    type.Operation("TriggerRevive", &GameManager::TriggerRevive);
}
ENGINE_REGISTER(GameManager);

void GameManager::Enabled() {
    EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &GameManager::OnPlayerLose);
    EventController::AddListener(DefaultEventMessage::OnGameFinish, this, &GameManager::OnGameFinish);
}

void GameManager::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::OnPlayerLose, this, &GameManager::OnPlayerLose);
    EventController::RemoveListener(DefaultEventMessage::OnGameFinish, this, &GameManager::OnGameFinish);
}

void GameManager::Started() {
    if (_test) return OnLevelCreated();
    StartRoutine(CreateLevel());
}

Routine GameManager::CreateLevel() {
    // A selection made in an earlier scene is kept; only without one is the last opened level
    // taken.
    if (!_gameInfo->LevelItemInfo) _gameInfo->SelectLastOpenedLevel();
    // A template of another kind would give a level without a road or a vehicle, and nothing to do on it.
    if (const std::string fault = _gameInfo->LevelFault(_gameInfo->LevelItemInfo->ID()); !fault.empty()) {
        Log::Error("{}", fault);
        SceneLoader::Instance()->LoadScene(RunFlow::MenuSceneIndex);
        co_return;
    }
    // Asked for before the routine waits, as an asker names only what this thread does now.
    const auto level = [this] {
        const LoadBudget::Asker asker(*_gameInfo->LevelItemInfo, "_levelTemplate");
        return _gameInfo->LevelItemInfo->LevelTemplate().InstantiateAsync({this, [](Ref<SceneObject>) {}});
    }();
    // The callback above is empty because the routine waits for the task here and reads its
    // result.
    co_await level;
    if (!level.Result()) {
        Log::Error("level {} cannot be built", _gameInfo->LevelItemInfo->ID() + 1);
        SceneLoader::Instance()->LoadScene(RunFlow::MenuSceneIndex);
        co_return;
    }
    // The start is announced only after every road has finished refreshing, so listeners of
    // OnGameStart meet finished roads.
    co_await RefreshRoads();
    OnLevelCreated();
}

// Starts all the refreshes first and waits afterwards, so they can overlap. Without a road in the
// scene there is nothing to wait for.
Routine GameManager::RefreshRoads() {
    std::vector<Task<>> refreshes;
    for (const Ref<Road>& road : FindAllInScene<Road>()) {
        // The listener is added before Refresh is called, so a road that finishes within that call
        // still completes its task. It holds its own copy of the task, as the vector may move its
        // elements when it grows.
        road->RefreshFinished.Add({this, [refresh = refreshes.emplace_back()] { refresh.Complete(); }});
        road->Refresh();
    }
    for (const Task<>& refresh : refreshes) co_await refresh;
}

void GameManager::OnLevelCreated() {
    // Can only be looked up now, as the controller may come with the level that was just built.
    _reviveController = FindInScene<::Game::ReviveController>();
    EventController::Invoke(DefaultEventMessage::HideSceneLoader);
    RunFlow::ShowPopup(PopupNames::GUIPopup);
    RunFlow::ShowPopup(PopupNames::LevelStartPopup);
    RunFlow::ShowMobileControls();
    EventController::Invoke(DefaultEventMessage::OnGameStart);
}

void GameManager::OnPlayerLose(bool) {
    // A loss after a finish, or a second loss in the same run, changes nothing.
    if (_gameFinished) return;
    // Leaves before the advert and the saved count, so test runs do not touch the player's losses.
    if (_test) return SceneLoader::Instance()->ReloadScene(true);
    AdManager::Instance()->ShowInter("lose");
    _gameFinished = true;
    RunFlow::CloseRunInterface();
    RunFlow::SlowDown(_gameInfo->EndGameTimeScale());

    // The count before this loss. With a threshold of 3, the first three losses save 1, 2 and 3,
    // and the fourth loads 3 and offers the skip.
    const int losses = SaveController::Load(GameValues::LosesCount, 0);
    const bool offersSkip = ShouldOfferSkip(losses);
    const bool canRevive = _reviveController && _reviveController->CanRevive();
    Log::Info("{}", offersSkip ? "Skip level" : "Lose level");
    if (offersSkip) {
        // The count starts over with the offer, so the next one takes just as many losses again.
        ForgetLosses();
    } else {
        SaveController::Save(GameValues::LosesCount, Incremented(losses));
    }
    RunFlow::ShowLossLine(LoseCauseText);
    LosePanel->SetActive(true);
    // Exactly one of the three buttons shows: the skip goes before the revive, and continuing is
    // left for when neither is on offer.
    ContinueButton->SetActive(!offersSkip && !canRevive);
    SkipButton->SetActive(offersSkip);
    ReviveButton->SetActive(!offersSkip && canRevive);
}

// Beside enough losses, it takes a level that is not yet completed and has another after it: of 20
// levels, index 19 is never offered.
bool GameManager::ShouldOfferSkip(int losses) {
    const int level = _gameInfo->LevelItemInfo->ID();
    return losses >= _losesCountToSuggestLevelSkip.Value() &&
           LevelItemHelper::GetLevelItemState(level) != LevelItemStates::Completed &&
           level < _gameInfo->LevelCount() - 1;
}

void GameManager::OnGameFinish() {
    // The flag is set in test mode too, so a loss after the finish no longer reloads the scene
    // there.
    if (std::exchange(_gameFinished, true) || _test) return;
    AdManager::Instance()->ShowInter("finish");
    RunFlow::CloseRunInterface();
    RunFlow::SlowDown(_gameInfo->EndGameTimeScale());

    _gameInfo->CompleteLevel();
    if (_gameInfo->LevelItemInfo->ID() + 1 == _gameInfo->LevelCount()) WrapLevels();
    // Losses count towards the skip of one level, so a finish clears them for the next.
    ForgetLosses();

    if (const auto payer = FindInScene<::Game::LevelMoneyPayer>()) {
        RewardText->SetText(Morvane::Scripts::Utilities::MoneyFormat::Default(payer->Reward));
    }
    // Counted in unscaled time, or the slow motion begun above would stretch the delay.
    CallAfter(RunFlow::WinPanelDelay, {this, [this] { WinPanel->SetActive(true); }}, TimeBase::Unscaled);
}

// The order matters: ResetLevelStates closes the levels from index 14 on, and LevelCompleted for
// 14 has to follow it, or the reset would close that level again.
void GameManager::WrapLevels() {
    SaveController::Save(PassCountKey, Incremented(SaveController::Load(PassCountKey, 0)));
    ResetLevelStates();
    _gameInfo->SelectLevel(FirstRepeatedLevel);
    LevelItemHelper::LevelCompleted(FirstRepeatedLevel - 1);
}

void GameManager::ResetLevelStates() {
    for (int level = FirstRepeatedLevel - 1; level < _gameInfo->LevelCount(); ++level) {
        LevelItemHelper::SaveLevelItemState(level, LevelItemStates::Closed);
    }
}

void GameManager::TriggerRevive() {
    // Needs the controller that OnLevelCreated looked up; OnPlayerLose shows ReviveButton only
    // when there is one and it can revive.
    _reviveController->SpawnPlayerToNearestRevivePoint();
    LosePanel->SetActive(false);
    // Without this the revived run could neither be lost nor finished, as both handlers return
    // while the flag is set.
    _gameFinished = false;
    RunFlow::ShowPopup(PopupNames::GUIPopup);
    RunFlow::ShowMobileControls();
    // Raised a second time in the same scene, so its listeners must cope with a start that follows
    // a loss.
    EventController::Invoke(DefaultEventMessage::OnGameStart);
}

void LevelSkip::Describe(Type<LevelSkip>& type) {
    type.Field("_gameInfo", &LevelSkip::_gameInfo);
    type.Operation("SkipLevel", &LevelSkip::SkipLevel);
}
ENGINE_REGISTER(LevelSkip);
ENGINE_REGISTER(LevelSkipCHEAT);

void LevelSkip::SkipLevel() {
    SaveController::Save(GameValues::LosesCount, 0);
    // The skipped level is recorded as completed, just as if it had been finished. This only
    // changes the selection and loads no scene.
    _gameInfo->CompleteLevel();
}

}  // namespace Tavrolin::Scripts::Game
