#pragma once

#include "engine/scene/Component.h"
#include "game/economy/MorvaneButton.h"
#include "game/rewards/DailyRewardSystem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace RewardSytem::DailyRewardSystem::UI {

/// One day's tile.
class DailyRewardUIElement : public engine::Component {
public:
    engine::Ref<engine::Image> RewardImage;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::Text> DayText;
    engine::Ref<engine::Text> VehicleText;  ///< the name of the vehicle that the day grants, if it has room for one
    engine::Ref<engine::SceneObject> CollectedState;
    engine::Ref<engine::SceneObject> CanCollectState;
    engine::Ref<engine::SceneObject> TomorrowState;
    engine::Ref<Morvane::Scripts::UI::MorvaneButton> PayOutButton;

    void InitializeData(const RewardContainer& container, engine::Ref<DailyRewardSystem> system, int dayIndex);
    void UpdateUI();
    /// Pays only on the day that is due and not yet collected.
    void OnPayOutButtonPressed();

    void SetCollectedState() { ShowState(true, false, false); }
    void SetTomorrowState() { ShowState(false, true, true); }
    void SetCanCollectState() { ShowState(false, false, true); }
    void SetLockedState() { ShowState(false, false, false); }

    static void Describe(engine::Type<DailyRewardUIElement>& type);

private:
    void ShowState(bool collected, bool tomorrow, bool canCollect);
    void ShowRewards();

    int _dayIndex = 0;
    engine::Ref<DailyRewardSystem> _system;
    RewardContainer _rewardContainer;
    std::vector<std::shared_ptr<Core::LootRewardCore>> _lootRewards;
};

}  // namespace RewardSytem::DailyRewardSystem::UI
