/*
 * Keeps the player's money in one Purse shared by the whole run, and tells listeners of changes.
 * AddToBalance and SetBalance go through Change, which stores the amount before it notifies, so
 * listeners read the new balance. AddToBalance also saves, while SetBalance leaves that to its
 * caller.
 */
#include "game/economy/BalanceManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"

namespace Morvane::Scripts::Manager {

using namespace helpful;

namespace {

struct Purse {
    int Amount = 0;
    BalanceManager::BalanceChanged Changed;
};

void Change(int amount) {
    BalanceManager::SetCurrentBalance(amount);
    BalanceManager::OnBalanceChange().Invoke();
    EventController::Invoke(DefaultEventMessage::OnCurrencyChange);
}

}  // namespace

int SaturatedAmount(double amount) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first, because a clamp does not catch it and converting it to int is
    // undefined. It becomes the largest int, the price that CanAfford refuses. Both limits are
    // exact as doubles, so a clamped value fits: 3e9 gives 2147483647.
    return std::isnan(amount) ? Limits::max()
                              : static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

int RoundedAmount(double amount) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return SaturatedAmount(std::nearbyint(amount));
}

void BalanceManager::Describe(engine::Type<BalanceManager>& type) {
    type.ExecutionOrder(-300);  // a reader that came first would save an empty purse
    type.Operation("SetBalance", &BalanceManager::SetBalance);
}
ENGINE_REGISTER(BalanceManager);

int BalanceManager::CurrentBalance() {
    return engine::Service<Purse>().Amount;
}

void BalanceManager::SetCurrentBalance(int amount) {
    engine::Service<Purse>().Amount = amount;
}

// Disabled and Destroyed empty this list for every subscriber, so one that remains must add itself
// again to hear of later changes.
BalanceManager::BalanceChanged& BalanceManager::OnBalanceChange() {
    return engine::Service<Purse>().Changed;
}

int BalanceManager::AddToBalance(int amount) {
    const int before = CurrentBalance();
    // Summed in 64 bits, since two ints can overflow an int. With 2147483000 held and 1000 added,
    // the sum 2147484000 is cut to 2147483646: 646 is returned and 354 is logged as refused.
    const std::int64_t sum = std::int64_t{before} + amount;
    const auto held = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), MostBalance));
    if (held != sum)
        engine::Log::Warning("the balance holds at most {}: {} of the {} added to {} could not be taken", MostBalance,
                             sum - held, amount, before);
    Change(held);
    // The balance is read again instead of using the sum, so a change that a listener made during
    // the notification is saved too.
    SaveController::Save(BALANCE_SAVE_KEY, CurrentBalance());
    return held - before;
}

void BalanceManager::SetBalance(int amount) {
    Change(amount);
}

void BalanceManager::Load() {
    SetBalance(std::max(SaveController::Load(BALANCE_SAVE_KEY, 0), 0));  // a damaged save is no debt
}

void BalanceManager::Save() {
    SaveController::Save(BALANCE_SAVE_KEY, CurrentBalance());
}

}  // namespace Morvane::Scripts::Manager
