#pragma once

#include "kit/levels/ItemCollectionUser.h"
#include "kit/levels/ItemView.h"

namespace engine {
class Button;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// Shows one item at a time in a single view, with buttons that step round the collection.
class ItemViewsSwitcher : public engine::Component, public ItemCollectionUser {
public:
    engine::WiredEvent<engine::Ref<UI::ItemView>> OnItemSwitched;

    engine::Ref<UI::ItemView> ItemView() const { return _itemViewToSwitch; }

    /// An index outside the collection is ignored.
    void SetItemInfo(int index);
    void NextItemInfo() { SetItemInfo(_currentItemViewIndex + 1 < Count() ? _currentItemViewIndex + 1 : 0); }
    void PreviousItemInfo() { SetItemInfo((_currentItemViewIndex > 0 ? _currentItemViewIndex : Count()) - 1); }

    std::string Validate() const override { return MissingList("ItemViewsSwitcher"); }
    static void Describe(engine::Type<ItemViewsSwitcher>& type);

protected:
    void Enabled() override;
    void Started() override;
    void Disabled() override;

private:
    int Count() const { return static_cast<int>(Collection().size()); }

    bool _switchOnStart = true;
    int _startIndex = 0;
    engine::Ref<UI::ItemView> _itemViewToSwitch;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _previousButton;
    int _currentItemViewIndex = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
