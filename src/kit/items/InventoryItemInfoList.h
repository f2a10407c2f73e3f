#pragma once

#include "foundation/data_assets/DataAssetList.h"
#include "kit/items/InventoryItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists {

/// A catalogue of items that can be carried.
class InventoryItemInfoList : public helpful::DataAssetList<InventoryItemInfo> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists
