#include "game/rewards/RewardLibrary.h"

namespace RewardSytem::DailyRewardSystem {

void RewardContainer::Describe(engine::Type<RewardContainer>& type) {
    type.Field("CoinReward", &RewardContainer::CoinReward, engine::ranges::Money).Bare("CoinReward");
    type.Field("Vehicle", &RewardContainer::Vehicle);
}

void RewardContainer::GenerateRewards(std::unique_ptr<RewardClasses::CoinReward>& coins,
                                      std::unique_ptr<RewardClasses::VehicleReward>& vehicle) const {
    coins = CoinReward > 0 ? std::make_unique<RewardClasses::CoinReward>(CoinReward) : nullptr;
    vehicle = Vehicle ? std::make_unique<RewardClasses::VehicleReward>(1, Vehicle) : nullptr;
}

void RewardLibrary::Describe(engine::Type<RewardLibrary>& type) {
    type.Field("RewardList", &RewardLibrary::RewardList);
}
ENGINE_REGISTER(RewardLibrary);

}  // namespace RewardSytem::DailyRewardSystem
