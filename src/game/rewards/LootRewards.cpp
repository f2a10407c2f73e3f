#include "game/rewards/LootRewards.h"

#include "engine/content/Content.h"
#include "foundation/events/EventController.h"
#include "game/economy/BalanceManager.h"

namespace RewardSytem::Core {

void LootRewardSo::Describe(engine::Type<LootRewardSo>& type) {
    type.Field("RewardType", &LootRewardSo::RewardType);
    type.Field("Icon", &LootRewardSo::Icon);
    type.Field("Name", &LootRewardSo::Name);
}
ENGINE_REGISTER(LootRewardSo);
ENGINE_REGISTER(CoinRewardSo);
ENGINE_REGISTER(VehicleRewardSo);

LootRewardCore::LootRewardCore(int amount, LootRewards kind) : Amount(amount) {
    const std::string path = fmt::format("LootRewards/{}", engine::EnumName(kind));
    if (engine::Content::Exists(path)) _rewardData = engine::Content::Load<LootRewardSo>(path);
    if (!_rewardData) engine::Log::Error("[MRVN]Data not found for {}", engine::EnumName(kind));
}

}  // namespace RewardSytem::Core

namespace RewardSytem::RewardClasses {

void CoinReward::Pay(float multiplier) {
    using namespace Morvane::Scripts::Manager;
    BalanceManager::AddToBalance(RoundedAmount(static_cast<float>(Amount) * multiplier));
}

VehicleReward::VehicleReward(int amount, engine::Ref<Data::CarData> vehicle)
    : LootRewardCore(amount, Core::LootRewards::Vehicle), _vehicle(vehicle) {
    if (RewardData()) RewardData()->Icon = vehicle->Icon;
}

void VehicleReward::Pay(float) {
    _vehicle->OnBought();
    helpful::EventController::Invoke(helpful::DefaultEventMessage::ForceSelectCar, _vehicle);
}

}  // namespace RewardSytem::RewardClasses
