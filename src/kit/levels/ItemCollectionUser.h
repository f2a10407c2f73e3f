#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/items/ItemInfoList.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// The fields of a component whose items are either listed on it or taken from a list asset.
class ItemCollectionUser {
public:
    ENGINE_NESTED_ENUM(CollectionTypes, Array, InfoList);
    using Items = std::vector<engine::Ref<helpful::ItemInfo>>;

    const Items& ItemInfos() const { return _itemInfos; }
    engine::Ref<helpful::ItemInfoList> ItemInfoList() const { return _itemInfoList; }

protected:
    bool CollectsFromList() const { return _collectionType == CollectionTypes::InfoList; }
    const Items& Collection() const { return CollectsFromList() ? _itemInfoList->Objects() : _itemInfos; }
    /// The field that holds the items, to name in a fault of their number.
    std::string_view CountField() const { return CollectsFromList() ? "_itemInfoList" : "_itemInfos"; }
    /// The refusal of `user` that takes its items from a list, or reads the list whatever it collects from, and has
    /// none; empty otherwise.
    std::string MissingList(std::string_view user, bool readsTheList = false) const {
        if (_itemInfoList || !(readsTheList || CollectsFromList())) return {};
        return std::string(user) + " needs a _itemInfoList";
    }

    template <class User>
    static void DescribeCollection(engine::Type<User>& type) {
        type.Field("_collectionType", &ItemCollectionUser::_collectionType);
        type.Field("_itemInfos", &ItemCollectionUser::_itemInfos);
        type.Field("_itemInfoList", &ItemCollectionUser::_itemInfoList);
    }

private:
    CollectionTypes _collectionType = CollectionTypes::Array;
    Items _itemInfos;
    engine::Ref<helpful::ItemInfoList> _itemInfoList;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI;
}
