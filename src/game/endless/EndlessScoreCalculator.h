#pragma once

#include "game/levels/DynamicRewardSystem.h"

namespace Game {
class VehicleSpawner;
}

namespace Game::Endless {

/// Counts the distance and the time of an endless run, keeps the best score, and fills in the end panel.
class EndlessScoreCalculator : public engine::Component {
public:
    static constexpr const char* HIGH_SCORE_KEY = "endless_highScore";

    float ScoreAddValue = 1;        ///< points for a metre
    float RewardMultiplier = 0.5f;  ///< money for a point

    engine::Ref<engine::SceneObject> GUIPopup;  ///< all that is shown during the run
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> GameTimeText;
    engine::Ref<engine::Text> BestScoreText;  ///< optional: the score to beat

    // The first two take the place of the third once the best score is beaten.
    engine::Ref<engine::SceneObject> HighscoreText;
    engine::Ref<engine::SceneObject> HighscoreBadge;
    engine::Ref<engine::SceneObject> StaticScoreText;

    engine::Ref<engine::SceneObject> EndPanel;
    engine::Ref<engine::Text> EndPanelScoreText;
    engine::Ref<engine::Text> EndPanelRewardText;
    engine::Ref<engine::Text> EndPanelTimeText;
    engine::Ref<engine::SceneObject> EndPanelHighscoreText;
    engine::Ref<engine::Text> EndPanelEndingText;  ///< optional: what ended the run, the flag or a failure
    engine::Ref<DynamicReward::Scripts::DynamicRewardSystem> RewardSystem;  ///< optional

    float Score() const { return _score; }
    void SetScore(float score) { _score = score; }

    static void Describe(engine::Type<EndlessScoreCalculator>& type);

protected:
    void Created() override;
    void Enabled() override;
    void FrameStep() override;
    void Disabled() override;

private:
    void ShowScore() const;
    void CheckHighScore();
    void OnPlayerLose(bool stopped);
    void ShowEndPanel(bool stopped) const;

    engine::Ref<VehicleSpawner> _vehicleSpawner;
    float _score = 0;
    float _highScore = 0;
    float _elapsedTime = 0;  ///< s in motion
    bool _isGameFinished = false;
    bool _isHighScore = false;
};

}  // namespace Game::Endless
