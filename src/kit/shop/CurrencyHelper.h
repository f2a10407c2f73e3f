#pragma once

#include "foundation/Namespaces.h"
#include "foundation/names/Names.h"
#include "kit/items/ItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// The kit's purse: one saved amount for each currency. It has nothing to do with the game's money balance.
class CurrencyHelper {
public:
    static void SaveCurrency(helpful::CurrencyTypes type, int amount);
    static int GetCurrency(helpful::CurrencyTypes type);
    /// Saves the amount, and has the counters show it.
    static void SaveAndShow(helpful::CurrencyTypes type, int amount, bool animate);

private:
    static constexpr std::string_view _currency = "Currency";

    static std::string KeyOf(helpful::CurrencyTypes type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
