#pragma once

#include "foundation/values/Values.h"
#include "game/levels/GameInfo.h"

namespace engine {
class Text;
}
namespace Game {
class ReviveController;
}
namespace DynamicReward::Scripts {
class DynamicRewardSystem;
}

namespace Tavrolin::Scripts::Game {

/// Runs one attempt at a level: it builds the level, starts the run, and settles a finish or a loss.
class GameManager : public engine::Component {
public:
    static constexpr const char* PassCountKey = "level_complete_count";  ///< how often the list has wrapped

    engine::Ref<engine::SceneObject> WinPanel;
    engine::Ref<engine::SceneObject> LosePanel;
    engine::Ref<DynamicReward::Scripts::DynamicRewardSystem> RewardSystem;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::SceneObject> ContinueButton;
    engine::Ref<engine::SceneObject> SkipButton;
    engine::Ref<engine::SceneObject> ReviveButton;
    engine::Ref<engine::Text> LoseCauseText;  ///< what ended the run, on the lose panel

    void TriggerRevive();

    static void Describe(engine::Type<GameManager>& type);

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    engine::Routine CreateLevel();
    engine::Routine RefreshRoads();
    void OnLevelCreated();

    void OnPlayerLose(bool anotherPlayerFinished);
    bool ShouldOfferSkip(int losses);
    void OnGameFinish();
    void WrapLevels();
    void ResetLevelStates();

    engine::Ref<DataAssets::GameInfo> _gameInfo;
    helpful::IntValue _losesCountToSuggestLevelSkip;
    bool _test = false;  ///< builds no level; a loss reloads the scene and a finish does nothing

    bool _gameFinished = false;
    engine::Ref<::Game::ReviveController> _reviveController;
};

/// Gives the player the current level without driving it.
class LevelSkip : public engine::Component {
public:
    /// Loads no scene: the button does that.
    void SkipLevel();

    static void Describe(engine::Type<LevelSkip>& type);

private:
    engine::Ref<DataAssets::GameInfo> _gameInfo;
};

class LevelSkipCHEAT : public engine::Component {};

}  // namespace Tavrolin::Scripts::Game
