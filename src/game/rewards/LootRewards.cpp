/*
 * Keeps one set of looks, one entry for each kind of reward, and carries out the payments. The
 * first call of ReadRewardData fills the set, and each reward takes its looks from there by kind
 * as it is constructed, so rewards of one kind share one asset.
 */
#include "game/rewards/LootRewards.h"

#include <map>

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

namespace {

/// The data asset of each kind, read once: a file with faults says so once, and not at each reward.
struct RewardLooks {
    std::map<LootRewards, engine::Ref<LootRewardSo>> Kinds;
    bool Read = false;
    bool Whole = true;
};

}  // namespace

bool ReadRewardData() {
    RewardLooks& data = engine::Service<RewardLooks>();
    // Marked as read before the reading starts, so later calls return the first result, even a
    // failed one, without loading again.
    if (std::exchange(data.Read, true)) return data.Whole;
    for (const LootRewards kind : engine::EnumValues<LootRewards>()) {
        const std::string path = fmt::format("LootRewards/{}", engine::EnumName(kind));
        engine::Ref<LootRewardSo>& looks = data.Kinds[kind];
        // A kind without a file is logged but leaves Whole true; only a file that exists and does
        // not load makes it false.
        if (engine::Content::Exists(path)) {
            looks = engine::Content::Load<LootRewardSo>(path);
            data.Whole &= looks != nullptr;
        }
        if (!looks) engine::Log::Error("[MRVN]Data not found for {}", engine::EnumName(kind));
    }
    return data.Whole;
}

LootRewardCore::LootRewardCore(int amount, LootRewards kind) : Amount(amount) {
    ReadRewardData();
    const auto& kinds = engine::Service<RewardLooks>().Kinds;
    if (const auto found = kinds.find(kind); found != kinds.end()) _rewardData = found->second;
}

}  // namespace RewardSytem::Core

namespace RewardSytem::RewardClasses {

void CoinReward::Pay(float multiplier) {
    using namespace Morvane::Scripts::Manager;
    // An Amount of 100 with a multiplier of 1.5 adds 150.
    BalanceManager::AddToBalance(RoundedAmount(static_cast<float>(Amount) * multiplier));
}

VehicleReward::VehicleReward(int amount, engine::Ref<Data::CarData> vehicle)
    : LootRewardCore(amount, Core::LootRewards::Vehicle), _vehicle(vehicle) {
    // Changes the asset that vehicle rewards share, so a sprite has to be read before the next
    // vehicle reward is made.
    if (RewardData()) RewardData()->Icon = vehicle->Icon;
}

// A vehicle is granted whole, so neither the multiplier nor Amount plays a part.
void VehicleReward::Pay(float) {
    _vehicle->OnBought();
    helpful::EventController::Invoke(helpful::DefaultEventMessage::ForceSelectCar, _vehicle);
}

}  // namespace RewardSytem::RewardClasses
