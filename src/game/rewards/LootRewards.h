#pragma once

#include <memory>
#include <string>

#include "game/garage/CarData.h"

namespace RewardSytem::Core {

ENGINE_ENUM(LootRewards, Coin, Vehicle);

/// How one kind of reward is shown: the data asset LootRewards/KIND.
class LootRewardSo : public engine::Asset {
public:
    LootRewards RewardType = LootRewards::Coin;
    engine::Ref<engine::Sprite> Icon;
    std::string Name;

    static void Describe(engine::Type<LootRewardSo>& type);
};

class CoinRewardSo : public LootRewardSo {};
class VehicleRewardSo : public LootRewardSo {};

/// Reads the data asset of each kind once, as the game launches, and says whether every one that the content holds
/// could be read. A file with faults has told them at its line.
bool ReadRewardData();

/// Something that can be paid to the player. Without its data asset it has no icon, and pays all the same.
class LootRewardCore {
public:
    int Amount = 0;

    virtual ~LootRewardCore() = default;
    virtual void Pay(float multiplier) = 0;
    virtual LootRewards GetRewardType() const = 0;

    engine::Ref<LootRewardSo> RewardData() const { return _rewardData; }
    engine::Ref<engine::Sprite> GetSprite() const { return _rewardData ? _rewardData->Icon : nullptr; }

protected:
    LootRewardCore(int amount, LootRewards kind);

private:
    engine::Ref<LootRewardSo> _rewardData;
};

}  // namespace RewardSytem::Core

namespace RewardSytem::RewardClasses {

class CoinReward final : public Core::LootRewardCore {
public:
    explicit CoinReward(int amount) : LootRewardCore(amount, Core::LootRewards::Coin) {}

    void Pay(float multiplier) override;
    Core::LootRewards GetRewardType() const override { return Core::LootRewards::Coin; }
};

/// Grants a vehicle and puts it on the stand.
class VehicleReward final : public Core::LootRewardCore {
public:
    VehicleReward(int amount, engine::Ref<Data::CarData> vehicle);

    void Pay(float multiplier) override;
    Core::LootRewards GetRewardType() const override { return Core::LootRewards::Vehicle; }
    const engine::Ref<Data::CarData>& Vehicle() const { return _vehicle; }

private:
    engine::Ref<Data::CarData> _vehicle;
};

}  // namespace RewardSytem::RewardClasses
