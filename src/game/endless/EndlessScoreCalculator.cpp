/*
 * Adds up score and time frame by frame from the speed of the spawned vehicle, and shows both as
 * they grow. The stored best score is read once at creation and stays the mark to beat until the
 * run is lost. The loss message then freezes the count, saves a better score, and swaps the run
 * display for the end panel with its reward.
 */
#include "game/endless/EndlessScoreCalculator.h"

#include "engine/services/AnalyticsService.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "game/economy/Formats.h"
#include "game/levels/RunFlow.h"
#include "game/levels/VehicleSpawner.h"
#include "vehicle/core/CarController.h"

namespace Game::Endless {

using namespace engine;
using namespace helpful;
using Morvane::Scripts::TimeSystem::TimeFormat;
using Morvane::Scripts::Utilities::MoneyFormat;

namespace {

std::string FormatScore(float score) {
    return fmt::format("{:.0f} m", std::round(score));
}

// A stop by the player outranks any loss report, and a crash is the answer when the report yields
// no line.
std::string_view EndingLine(bool stopped) {
    if (stopped) return "You stopped the run";
    const std::string_view failure = RunFlow::LossLine(LossReport::Current());
    return failure.empty() ? "You crashed" : failure;
}

}  // namespace

void EndlessScoreCalculator::Describe(Type<EndlessScoreCalculator>& type) {
    type.Field("ScoreAddValue", &EndlessScoreCalculator::ScoreAddValue, ranges::Factors);
    type.Field("RewardMultiplier", &EndlessScoreCalculator::RewardMultiplier, ranges::Factors);
    type.Field("GUIPopup", &EndlessScoreCalculator::GUIPopup);
    type.Field("ScoreText", &EndlessScoreCalculator::ScoreText);
    type.Field("GameTimeText", &EndlessScoreCalculator::GameTimeText);
    type.Field("BestScoreText", &EndlessScoreCalculator::BestScoreText);
    type.Field("HighscoreText", &EndlessScoreCalculator::HighscoreText);
    type.Field("HighscoreBadge", &EndlessScoreCalculator::HighscoreBadge);
    type.Field("StaticScoreText", &EndlessScoreCalculator::StaticScoreText);
    type.Field("EndPanel", &EndlessScoreCalculator::EndPanel);
    type.Field("EndPanelScoreText", &EndlessScoreCalculator::EndPanelScoreText);
    type.Field("EndPanelRewardText", &EndlessScoreCalculator::EndPanelRewardText);
    type.Field("EndPanelTimeText", &EndlessScoreCalculator::EndPanelTimeText);
    type.Field("EndPanelHighscoreText", &EndlessScoreCalculator::EndPanelHighscoreText);
    type.Field("EndPanelEndingText", &EndlessScoreCalculator::EndPanelEndingText);
    type.Field("RewardSystem", &EndlessScoreCalculator::RewardSystem);
}
ENGINE_REGISTER(EndlessScoreCalculator);

void EndlessScoreCalculator::Created() {
    _vehicleSpawner = FindInScene<VehicleSpawner>();
    // With nothing saved the best is 0, so the first positive score of a first run already counts
    // as a record.
    _highScore = SaveController::Load(HIGH_SCORE_KEY, 0.0f);
    ShowScore();
    if (BestScoreText) BestScoreText->SetText(FormatScore(_highScore));
}

void EndlessScoreCalculator::Enabled() {
    EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &EndlessScoreCalculator::OnPlayerLose);
}

void EndlessScoreCalculator::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::OnPlayerLose, this, &EndlessScoreCalculator::OnPlayerLose);
}

void EndlessScoreCalculator::FrameStep() {
    // The vehicle may not have been spawned yet, and until it is neither time nor score runs.
    if (_isGameFinished || !_vehicleSpawner->CarController) return;
    const float speed = _vehicleSpawner->CarController->CurrentSpeed();
    // Standing still adds no time either, so the clock shows time in motion.
    if (speed <= 0) return;

    _elapsedTime += Time::Delta();
    // Speed times frame time makes the score independent of the frame rate: at speed 20, a frame
    // of 0.02 s and a factor of 1 it grows by 0.4.
    _score += ScoreAddValue * speed * Time::Delta();
    ShowScore();
    CheckHighScore();
}

void EndlessScoreCalculator::ShowScore() const {
    ScoreText->SetText(FormatScore(_score));
    GameTimeText->SetText(TimeFormat::FormatTime(_elapsedTime));
}

void EndlessScoreCalculator::CheckHighScore() {
    // The flag makes the swap of labels happen once a run; a score that merely equals the best is
    // no record.
    if (_isHighScore || _score <= 0 || _score <= _highScore) return;
    _isHighScore = true;
    HighscoreText->SetActive(true);
    HighscoreBadge->SetActive(true);
    StaticScoreText->SetActive(false);
}

// True when the player stopped the run with the flag; false for a crash.
void EndlessScoreCalculator::OnPlayerLose(bool stopped) {
    _isGameFinished = true;
    // The best is raised only here, so during the run the score is compared with the old one. The
    // end panel relies on the flag instead, because by then both values are equal.
    if (_score > _highScore) {
        _highScore = _score;
        SaveController::Save(HIGH_SCORE_KEY, _highScore);
    }
    GUIPopup->SetActive(false);
    ShowEndPanel(stopped);
    Service<AnalyticsService>().SendDesignEvent("Endless:GameLose", _score);
}

void EndlessScoreCalculator::ShowEndPanel(bool stopped) const {
    // A score of 120 at the default multiplier of 0.5 earns 60.
    const int reward = RoundToInt(_score * RewardMultiplier);
    if (RewardSystem) RewardSystem->Earning = reward;
    EndPanelScoreText->SetText(FormatScore(_score));
    EndPanelTimeText->SetText("Time Survived: " + TimeFormat::FormatTime(_elapsedTime));
    EndPanelRewardText->SetText(MoneyFormat::Default(reward));
    EndPanelHighscoreText->SetActive(_isHighScore);
    if (EndPanelEndingText) EndPanelEndingText->SetText(std::string(EndingLine(stopped)));
    // Switched on last, so that the panel opens with its texts already filled in.
    EndPanel->SetActive(true);
}

}  // namespace Game::Endless
