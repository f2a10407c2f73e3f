#pragma once

#include "foundation/data_assets/DataAssetList.h"
#include "kit/items/ShopItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists {

/// A list of item definitions, with the options by which authoring tools keep it tidy. The options change nothing in
/// the running game; a list that claims to be numbered by position is checked for that when it loads.
template <class Item>
class IdentifiedList : public helpful::DataAssetList<Item> {
public:
    std::string Validate() const override {
        for (int index = 0; index < std::ssize(this->_objects); ++index) {
            const engine::Ref<Item> item = this->_objects[index];
            if (!item) return fmt::format("entry {} is empty", index);
            if (_updateObjectsIdBasedOnObjectsArrayOrder && item->ID() != index) {
                return fmt::format("entry {} has the ID {}", index, item->ID());
            }
        }
        return {};
    }

    static void Describe(engine::Type<IdentifiedList>& type) {
        type.template Extends<helpful::DataAssetList<Item>>();
        type.Field("_updateObjectsIdBasedOnObjectsArrayOrder",
                   &IdentifiedList::_updateObjectsIdBasedOnObjectsArrayOrder);
        type.Field("_updateObjectsIdentifiableName", &IdentifiedList::_updateObjectsIdentifiableName);
        type.Field("_nameSplitSeparator", &IdentifiedList::_nameSplitSeparator);
        type.Field("_nameSplitIndex", &IdentifiedList::_nameSplitIndex);
    }

private:
    bool _updateObjectsIdBasedOnObjectsArrayOrder = false;
    bool _updateObjectsIdentifiableName = false;
    std::string _nameSplitSeparator;
    int _nameSplitIndex = 0;
};

/// Any item definitions; the game's levels are such a list.
class ItemInfoList : public IdentifiedList<ItemInfo> {
public:
    static void Describe(engine::Type<ItemInfoList>& type);

private:
    bool _orderByID = false;
};

class ShopItemInfoList : public IdentifiedList<ShopItemInfo> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::Lists;
}
