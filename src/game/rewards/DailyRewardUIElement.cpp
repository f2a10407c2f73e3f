/*
 * Shows one day of the reward cycle and pays it when the button is pressed. InitializeData has to
 * come before UpdateUI, which reads the system, day and container set there. UpdateUI also makes
 * the reward objects that a later press pays out.
 */
#include "game/rewards/DailyRewardUIElement.h"

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Formats.h"

namespace RewardSytem::DailyRewardSystem::UI {

using namespace engine;

void DailyRewardUIElement::Describe(Type<DailyRewardUIElement>& type) {
    type.Field("RewardImage", &DailyRewardUIElement::RewardImage);
    type.Field("RewardText", &DailyRewardUIElement::RewardText);
    type.Field("DayText", &DailyRewardUIElement::DayText);
    type.Field("VehicleText", &DailyRewardUIElement::VehicleText);
    type.Field("CollectedState", &DailyRewardUIElement::CollectedState);
    type.Field("CanCollectState", &DailyRewardUIElement::CanCollectState);
    type.Field("TomorrowState", &DailyRewardUIElement::TomorrowState);
    type.Field("PayOutButton", &DailyRewardUIElement::PayOutButton);
    type.Operation("OnPayOutButtonPressed", &DailyRewardUIElement::OnPayOutButtonPressed);
}
ENGINE_REGISTER(DailyRewardUIElement);

void DailyRewardUIElement::InitializeData(const RewardContainer& container, Ref<DailyRewardSystem> system,
                                          int dayIndex) {
    _rewardContainer = container;
    _system = system;
    _dayIndex = dayIndex;
}

void DailyRewardUIElement::UpdateUI() {
    DayText->SetText(fmt::format("Day {}", _dayIndex + 1));
    // With day index 3 due and collected, 0 to 3 show as collected, 4 as tomorrow's and the rest
    // as locked. Before it is collected, 3 can be collected and 4 is locked too.
    if (_system->IsCollected(_dayIndex)) {
        SetCollectedState();
    } else if (_system->IsCurrentDayPayedOut() && _system->IsTomorrow(_dayIndex)) {
        SetTomorrowState();
    } else if (_system->CanCollect(_dayIndex)) {
        SetCanCollectState();
    } else {
        SetLockedState();
    }
    ShowRewards();
}

void DailyRewardUIElement::ShowState(bool collected, bool tomorrow, bool canCollect) {
    CollectedState->SetActive(collected);
    TomorrowState->SetActive(tomorrow);
    CanCollectState->SetActive(canCollect);
    // Tomorrow's tile has canCollect set as well and shows both states, so the second test is what
    // keeps its button off.
    PayOutButton->SetInteractable(canCollect && !tomorrow);
}

void DailyRewardUIElement::ShowRewards() {
    std::unique_ptr<RewardClasses::CoinReward> coins;
    std::unique_ptr<RewardClasses::VehicleReward> vehicle;
    _rewardContainer.GenerateRewards(coins, vehicle);
    if (coins) RewardText->SetText(Morvane::Scripts::Utilities::MoneyFormat::DefaultWithoutIcon(coins->Amount));
    // A day that also grants a vehicle hides the coin amount, but the coins stay in the list and
    // are paid.
    RewardText->GetSceneObject().SetActive(coins && !vehicle);
    if (VehicleText) VehicleText->SetText(vehicle && vehicle->Vehicle() ? vehicle->Vehicle()->ShownName() : "");

    // Each update makes the rewards anew; without the clearing, a press would pay the earlier ones
    // as well.
    _lootRewards.clear();
    if (coins) _lootRewards.push_back(std::move(coins));
    // Goes in last, so that back() picks the vehicle's picture over that of the coins.
    if (vehicle) _lootRewards.push_back(std::move(vehicle));
    if (!_lootRewards.empty()) RewardImage->SetSprite(_lootRewards.back()->GetSprite());
}

void DailyRewardUIElement::OnPayOutButtonPressed() {
    if (!_system || !_system->CanCollect(_dayIndex)) return;
    // Walks a copy, because UpdateUI clears _lootRewards, and a payment that led to an update
    // would break the loop. The shared pointers keep the rewards alive meanwhile.
    for (const auto& reward : std::vector(_lootRewards)) reward->Pay(1);
    _system->OnCurrentDayPayedOut();
}

}  // namespace RewardSytem::DailyRewardSystem::UI
