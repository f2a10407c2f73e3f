#pragma once

#include <vector>

#include "game/rewards/LootRewards.h"

namespace RewardSytem::DailyRewardSystem {

/// One day's reward: coins, a vehicle, or both. Written bare, it is the coins.
struct RewardContainer {
    int CoinReward = 0;
    engine::Ref<Data::CarData> Vehicle;

    /// Each is left empty when the day has none.
    void GenerateRewards(std::unique_ptr<RewardClasses::CoinReward>& coins,
                         std::unique_ptr<RewardClasses::VehicleReward>& vehicle) const;

    static void Describe(engine::Type<RewardContainer>& type);
};

/// The rewards of one cycle, day by day.
class RewardLibrary : public engine::Asset {
public:
    std::vector<RewardContainer> RewardList;

    const RewardContainer& GetRewardContainer(int index) const { return RewardList.at(index); }

    static void Describe(engine::Type<RewardLibrary>& type);
};

}  // namespace RewardSytem::DailyRewardSystem
