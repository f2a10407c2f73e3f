/*
 * Shows the current balance as text, rewriting it when enabled, at start and whenever the currency
 * event is raised. Each update reads the balance afresh. Created has to find the text first,
 * because Enabled already writes to it.
 */
#include "game/economy/BalanceTextUpdater.h"

#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "game/economy/BalanceManager.h"
#include "game/economy/Formats.h"

namespace UI {

ENGINE_REGISTER(BalanceTextUpdater);

void BalanceTextUpdater::Created() {
    _balanceText = Find<engine::Text>();
    helpful::EventController::AddListener(helpful::DefaultEventMessage::OnCurrencyChange, this,
                                          &BalanceTextUpdater::UpdateBalanceText);
}

void BalanceTextUpdater::UpdateBalanceText() {
    using namespace Morvane::Scripts;
    _balanceText->SetText(Utilities::MoneyFormat::DefaultWithoutIcon(Manager::BalanceManager::CurrentBalance()));
}

}  // namespace UI
