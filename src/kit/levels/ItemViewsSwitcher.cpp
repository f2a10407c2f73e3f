/*
 * Moves a single reused view through a collection. The start index, the buttons and the wired
 * operations all end in SetItemInfo, which stores the index, drops the old model and loads the new
 * item. The buttons are listened to only while the component is enabled.
 */
#include "kit/levels/ItemViewsSwitcher.h"

#include "engine/ui/Button.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

void ItemViewsSwitcher::Describe(engine::Type<ItemViewsSwitcher>& type) {
    DescribeCollection(type);
    type.Field("_switchOnStart", &ItemViewsSwitcher::_switchOnStart);
    type.Field("_startIndex", &ItemViewsSwitcher::_startIndex, engine::ranges::Indices);
    type.Field("_itemViewToSwitch", &ItemViewsSwitcher::_itemViewToSwitch);
    type.Field("_nextButton", &ItemViewsSwitcher::_nextButton);
    type.Field("_previousButton", &ItemViewsSwitcher::_previousButton);
    type.Field("OnItemSwitched", &ItemViewsSwitcher::OnItemSwitched);
    type.Operation("SetItemInfo", &ItemViewsSwitcher::SetItemInfo)
        .Picks("items of its collection", [](const ItemViewsSwitcher& switcher) -> std::optional<std::size_t> {
            // Counting the items would dereference the absent list, so no range is offered.
            if (!switcher.MissingList("").empty()) return std::nullopt;  // refused as a whole
            return switcher.Collection().size();
        });
    type.Operation("NextItemInfo", &ItemViewsSwitcher::NextItemInfo);
    type.Operation("PreviousItemInfo", &ItemViewsSwitcher::PreviousItemInfo);
}
ENGINE_REGISTER(ItemViewsSwitcher);

void ItemViewsSwitcher::Enabled() {
    if (_nextButton) _nextButton->OnClick.Add({this, &ItemViewsSwitcher::NextItemInfo});
    if (_previousButton) _previousButton->OnClick.Add({this, &ItemViewsSwitcher::PreviousItemInfo});
}

void ItemViewsSwitcher::Disabled() {
    // Undoes what Enabled added; otherwise each further enabling would make one click step several
    // times.
    if (_nextButton) _nextButton->OnClick.RemoveAll(this);
    if (_previousButton) _previousButton->OnClick.RemoveAll(this);
}

void ItemViewsSwitcher::Started() {
    if (_switchOnStart) SetItemInfo(_startIndex);
}

void ItemViewsSwitcher::SetItemInfo(int index) {
    // Also covers an empty collection, where the next step asks for 0 and the previous one for -1.
    // With three items the steps wrap from 2 to 0 and from 0 to 2.
    if (index < 0 || index >= Count()) return;
    _currentItemViewIndex = index;
    // Must precede SetData, whose load puts the new model in the same field. Before the first item
    // it does nothing.
    _itemViewToSwitch->Destroy(true);
    _itemViewToSwitch->SetData(Collection()[index], {});
    // Raised without waiting for the load, so a listener that needs the finished view has to check
    // IsInitialized.
    OnItemSwitched.Invoke(_itemViewToSwitch);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
