#pragma once

#include "engine/services/AnalyticsService.h"
#include "game/levels/DynamicRewardSystem.h"
#include "game/race/MultiplayerLevelLibrary.h"

namespace Multiplayer {

/// Runs one race: builds the track of the saved race number, and ends with a win, which moves on to the next track, or
/// a loss, which does not.
class MultiplayerLevelSpawner : public engine::Component {
public:
    static constexpr float END_GAME_TIME_SCALE = 0.05f;
    static constexpr const char* MP_LEVEL_INDEX_SAVE_KEY = "mp_level_index";

    engine::Ref<MultiplayerLevelLibrary> LevelLibrary;
    engine::Ref<engine::SceneObject> WinPanel;
    engine::Ref<engine::SceneObject> LosePanel;
    engine::Ref<DynamicReward::Scripts::DynamicRewardSystem> RewardSystem;
    engine::Ref<engine::Text> RewardText;     ///< the prize, before the race
    engine::Ref<engine::Text> WinRewardText;  ///< optional: the prize on the win panel
    engine::Ref<engine::Text> LosePlaceText;  ///< optional: the player's place on the lose panel
    engine::Ref<engine::Text> LoseOrderText;  ///< optional: the order of all when the race was lost
    engine::Ref<engine::Text> LoseCauseText;  ///< optional: what ended the race when the player failed

    void LoadLevelIndex();
    void CreateLevel();
    void OnLevelCreated();
    void IncreaseLevelIndex();
    void ForceWin() { OnGameFinish(); }

    static void Describe(engine::Type<MultiplayerLevelSpawner>& type);

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    void OnPlayerLose(bool anotherPlayerFinished);
    void OnGameFinish();
    /// Fills in the lose panel's place and order.
    void ShowStandings() const;
    /// False if the race has ended already.
    bool EndRace();
    void Report(engine::ProgressionStatus status) const;

    bool _gameFinished = false;
    int _levelIndex = 0;  ///< races won
};

}  // namespace Multiplayer
