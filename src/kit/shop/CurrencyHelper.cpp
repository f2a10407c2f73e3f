/*
 * Stores one amount per currency under a key of its own. SaveAndShow saves before it sends the
 * message, so a listener that reads the amount back, as ShopItem does, gets the new one.
 */
#include "kit/shop/CurrencyHelper.h"

#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

using namespace engine;

void CurrencyHelper::SaveCurrency(helpful::CurrencyTypes type, int amount) {
    helpful::SaveController::Save(KeyOf(type), amount);
}

int CurrencyHelper::GetCurrency(helpful::CurrencyTypes type) {
    // A currency that has not been saved yet reads as 0.
    return helpful::SaveController::Load(KeyOf(type), 0);
}

void CurrencyHelper::SaveAndShow(helpful::CurrencyTypes type, int amount, bool animate) {
    SaveCurrency(type, amount);
    helpful::EventController::Invoke(helpful::DefaultEventMessage::SetCurrencyUI, type, amount, animate);
}

std::string CurrencyHelper::KeyOf(helpful::CurrencyTypes type) {
    // The enum name is part of the key, so renaming a currency would leave its saved amount
    // behind.
    return fmt::format("{}_{}", _currency, EnumName(type));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
