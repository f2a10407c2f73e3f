/*
 * Settles what a level pays and passes it on at the finish. A random reward is drawn at creation,
 * so that enabling can publish the final amount through the shared `LatestPayer`. The finish event
 * then copies the same amount into the reward system's `Earning`.
 */
#include "game/levels/LevelMoneyPayer.h"

#include "engine/math/Random.h"
#include "foundation/events/EventController.h"
#include "game/levels/DynamicRewardSystem.h"

namespace Game {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

namespace {

struct LatestPayer {
    int _reward = 0;  ///< of the payer that was enabled last
};

}  // namespace

void LevelMoneyPayer::Describe(Type<LevelMoneyPayer>& type) {
    type.Field("Reward", &LevelMoneyPayer::Reward, ranges::Rewards);
    type.Field("RandomReward", &LevelMoneyPayer::RandomReward);
    type.Field("RandomRewardRange", &LevelMoneyPayer::RandomRewardRange, ranges::Rewards);
}
ENGINE_REGISTER(LevelMoneyPayer);

void LevelMoneyPayer::Created() {
    if (!RandomReward) return;
    // Integer division drops the units before the tens are restored: a draw of 87 pays 80.
    Reward =
        Service<Random>().Range(static_cast<int>(RandomRewardRange.x), static_cast<int>(RandomRewardRange.y)) / 10 * 10;
}

void LevelMoneyPayer::Enabled() {
    Service<LatestPayer>()._reward = Reward;
    EventController::AddListener(DefaultEventMessage::OnGameFinish, this, &LevelMoneyPayer::OnGameFinish);
}

void LevelMoneyPayer::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::OnGameFinish, this, &LevelMoneyPayer::OnGameFinish);
}

void LevelMoneyPayer::OnGameFinish() {
    // Inactive objects are searched too, so the reward system is found even while its object is
    // switched off.
    FindInScene<DynamicReward::Scripts::DynamicRewardSystem>(Inactive::Include)->Earning = Reward;
}

}  // namespace Game
