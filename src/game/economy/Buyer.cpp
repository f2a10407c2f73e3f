/*
 * Ties a price to the balance. UpdateState compares the two, remembers the answer and raises the
 * matching event; it runs on enabling, at start, on a new price and on balance notifications while
 * subscribed. AttemptToBuy charges first, then raises the wired event, and calls the one-off
 * action last.
 */
#include "game/economy/Buyer.h"

#include "engine/ui/Text.h"
#include "game/economy/BalanceManager.h"
#include "game/economy/Formats.h"

namespace Morvane::Scripts::UI {

using Manager::BalanceManager;

void Buyer::Describe(engine::Type<Buyer>& type) {
    type.Field("OnBuySuccess", &Buyer::OnBuySuccess);
    type.Field("OnCanAfford", &Buyer::OnCanAfford);
    type.Field("OnCannotAfford", &Buyer::OnCannotAfford);
    type.Field("CostText", &Buyer::CostText);
    type.Field("HasFixedCost", &Buyer::HasFixedCost);
    type.Field("FixedCost", &Buyer::FixedCost, engine::ranges::Money);
    type.Operation("AttemptToBuy", &Buyer::AttemptToBuy);
    type.Operation("SetCost", &Buyer::SetCost);
}
ENGINE_REGISTER(Buyer);

void Buyer::Enabled() {
    RegisterListeners();
    // Raised before UpdateState, so a price that a subscriber sets here counts in the state
    // announced next.
    OnEnabled.Invoke();
    UpdateState();
}

void Buyer::Started() {
    if (HasFixedCost) SetCost(FixedCost);
    UpdateState();
}

void Buyer::Disabled() {
    UnregisterListeners();
    OnBuySuccesAction = nullptr;
}

void Buyer::RegisterListeners() {
    BalanceManager::OnBalanceChange().Add({this, &Buyer::UpdateState});
}

void Buyer::UnregisterListeners() {
    BalanceManager::OnBalanceChange().Remove({this, &Buyer::UpdateState});
}

void Buyer::SetCost(int cost) {
    _cost = cost;
    if (CostText)
        CostText->SetText(cost == BalanceManager::Priceless ? "MAX" : Utilities::MoneyFormat::DefaultWithoutIcon(cost));
    UpdateState();
}

// Raises one of the two events on every run, even if the answer is the same as before, so their
// listeners must bear repeats.
void Buyer::UpdateState() {
    _canAfford = BalanceManager::CanAfford(_cost);
    (_canAfford ? OnCanAfford : OnCannotAfford).Invoke();
}

void Buyer::AttemptToBuy() {
    // Asks the balance again instead of using _canAfford, which can lag behind: SetCurrentBalance
    // changes the money without notifying.
    if (!BalanceManager::CanAfford(_cost)) return;
    const engine::Callback<> grant = OnBuySuccesAction;  // paying may hide this button, which clears it
    // This notifies, so a button still subscribed updates inside the call. With 700 held and a
    // cost of 500 it finds 200 left and raises OnCannotAfford before OnBuySuccess.
    BalanceManager::AddToBalance(-_cost);
    OnBuySuccess.Invoke();
    grant();
}

}  // namespace Morvane::Scripts::UI
