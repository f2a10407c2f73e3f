#pragma once

#include "kit/levels/ItemCollectionUser.h"
#include "kit/levels/ItemView.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// Fills a parent with one view for each item, once in its life.
class ItemViewsListCreator : public engine::Component, public ItemCollectionUser {
public:
    engine::WiredEvent<> OnItemsCreated;  ///< raised only for a request with a callback

    const std::vector<engine::Ref<ItemView>>& ItemViews() const { return _itemViews; }

    /// Calls back on the first later frame on which every view has loaded.
    void CreateItemViews(engine::Callback<> callback);
    void DestroyItemViews();

    std::string Validate() const override;
    static void Describe(engine::Type<ItemViewsListCreator>& type);

protected:
    void Started() override;

private:
    bool _createOnStart = true;
    engine::Ref<ItemView> _itemTemplate;
    engine::Ref<engine::Transform> _parent;

    bool _itemsCreated = false;
    int _stillLoading = 0;
    std::vector<engine::Ref<ItemView>> _itemViews;
    engine::Subscription _waiting;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
