/*
 * Gives each tile its day's reward at the start, has the tiles redraw after each payout, and
 * counts down to the next reward in every frame. The progress itself stays in the reward system,
 * which the panel listens to while it is enabled and asks for the time.
 */
#include "game/rewards/DailyRewardUIController.h"

#include "engine/Core.h"
#include "engine/ui/Text.h"
#include "game/economy/Formats.h"

namespace RewardSytem::DailyRewardSystem::UI {

using namespace engine;

void DailyRewardUIController::Describe(Type<DailyRewardUIController>& type) {
    type.Field("DailySystemRef", &DailyRewardUIController::DailySystemRef);
    type.Field("Elements", &DailyRewardUIController::Elements);
    type.Field("NextRewardTimeTextBlock", &DailyRewardUIController::NextRewardTimeTextBlock);
}
ENGINE_REGISTER(DailyRewardUIController);

void DailyRewardUIController::Enabled() {
    DailySystemRef->OnCurrentDayPayedOutAction.Add({this, &DailyRewardUIController::UpdateElements});
}

void DailyRewardUIController::Disabled() {
    // Pairs with Enabled, so that switching the panel off and on does not subscribe it twice.
    DailySystemRef->OnCurrentDayPayedOutAction.RemoveAll(this);
}

void DailyRewardUIController::InitializeElements() {
    Ref<RewardLibrary> library;
    int dueDay = 0;
    DailySystemRef->GetInfo(library, dueDay);
    // A tile's place in Elements is its day, counted from 0.
    for (int day = 0; day < std::ssize(Elements); ++day) {
        Elements[day]->InitializeData(library->GetRewardContainer(day), DailySystemRef, day);
    }
    UpdateElements();
}

void DailyRewardUIController::UpdateElements() {
    for (const Ref<DailyRewardUIElement>& element : Elements) element->UpdateUI();
}

void DailyRewardUIController::FrameStep() {
    const DateTime next = DailySystemRef->GetNextRewardTime();
    NextRewardTimeTextBlock->GetSceneObject().SetActive(next != DateTime());
    // The minimum date means that a reward is still waiting, so there is nothing to count down to.
    if (next == DateTime()) return;
    // Counted on the clock that decides when the reward is due, which is the device's only when no server answered.
    const DateTime now = DailyRewardSystem::GetServerTime();
    // The target is worked out from the date found at the system's creation, so it can pass while
    // the panel is open; the countdown then stays at 0.
    const auto seconds = static_cast<float>(std::max(next.SecondsSince(now), 0.0));
    NextRewardTimeTextBlock->SetText("Next reward in: " +
                                     Morvane::Scripts::TimeSystem::TimeFormat::FormatTime(seconds));
}

}  // namespace RewardSytem::DailyRewardSystem::UI
