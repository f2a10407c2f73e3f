#pragma once

#include "engine/core/DateTime.h"
#include "game/rewards/RewardLibrary.h"

namespace RewardSytem::DailyRewardSystem {

/// The progress through a cycle of one reward for each calendar day on which the player comes back.
class DailyRewardSystem : public engine::Component {
public:
    static constexpr int NumberOfDaysForReset = 14;

    engine::CallbackList<> OnCurrentDayPayedOutAction;
    std::vector<engine::Ref<RewardLibrary>> Libraries;  ///< one is drawn for each installation
    engine::Ref<engine::SceneObject> Notification;      ///< shown while a reward is waiting

    /// The local time by the daytime servers of the settings, or else by the device. The servers are asked once in a
    /// run, which holds up the frame for the `daily_rewards.deadline` setting at most (9 s at the very most); later
    /// calls go on from that answer by the real time since, or take the device's clock if there was none.
    static engine::DateTime GetServerTime();

    void GetInfo(engine::Ref<RewardLibrary>& library, int& dueDayIndex) const;
    bool IsCollected(int index) const;
    bool IsTomorrow(int dayIndex) const { return dayIndex == _lastPayedOutDayIndex + 1; }
    bool IsCurrentDayPayedOut() const { return _willPayOutDayUpdated; }
    bool CanCollect(int dayIndex) const { return dayIndex == _lastPayedOutDayIndex && !_willPayOutDayUpdated; }
    /// The coming midnight once today's reward is collected; until then the minimum date.
    engine::DateTime GetNextRewardTime() const;

    void OnCurrentDayPayedOut();
    void TryUpdatePayOutIndex();
    void TryUpdateDateOfBeginningOfRewardCycle();

    std::string Validate() const override { return Libraries.empty() ? "at least one reward table is needed" : ""; }
    static void Describe(engine::Type<DailyRewardSystem>& type);

protected:
    void Created() override;

private:
    void LoadProgress();

    int _currentlySelectedLibraryIndex = 0;
    int _lastPayedOutDayIndex = 0;       ///< the day that is due, or was collected last
    bool _willPayOutDayUpdated = false;  ///< that day has been collected
    engine::DateTime _dateOfBeginningOfRewardCycle;
    engine::DateTime _lastPayedOutDate;
    engine::DateTime _currentDate;  ///< as found at creation
};

}  // namespace RewardSytem::DailyRewardSystem
