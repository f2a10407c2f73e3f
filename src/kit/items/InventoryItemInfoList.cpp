/*
 * Registers the catalogue of items that can be carried with the engine.
 */
#include "kit/items/InventoryItemInfoList.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists {

ENGINE_REGISTER(InventoryItemInfoList);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists
