/*
 * Makes one copy of a template view for each item of the collection and has each copy load its
 * item. A counter of unfinished loads falls as the views report back, and a check on each frame
 * turns zero into the event and the caller's callback. Validate measures the same template and
 * item count beforehand.
 */
#include "kit/levels/ItemViewsListCreator.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

using namespace engine;

void ItemViewsListCreator::Describe(Type<ItemViewsListCreator>& type) {
    DescribeCollection(type);
    type.Field("_createOnStart", &ItemViewsListCreator::_createOnStart);
    type.Field("_itemTemplate", &ItemViewsListCreator::_itemTemplate);
    type.Field("_parent", &ItemViewsListCreator::_parent);
    type.Field("OnItemsCreated", &ItemViewsListCreator::OnItemsCreated);
    type.Operation("DestroyItemViews", &ItemViewsListCreator::DestroyItemViews);
}
ENGINE_REGISTER(ItemViewsListCreator);

std::string ItemViewsListCreator::Validate() const {
    // Comes first because Collection() dereferences the list when the items are taken from one.
    if (std::string missing = MissingList("ItemViewsListCreator"); !missing.empty()) return missing;
    if (!_itemTemplate) return {};
    return LoadBudget::FaultOf(_itemTemplate->GetSceneObject(), Collection().size(), CountField());
}

void ItemViewsListCreator::Started() {
    if (_createOnStart) CreateItemViews({});
}

void ItemViewsListCreator::CreateItemViews(Callback<> callback) {
    // The latch is not reset, even by DestroyItemViews, so a repeated request makes no views and
    // does not use its callback.
    if (std::exchange(_itemsCreated, true)) return;
    const auto& items = Collection();
    // Set to the full number before the first SetData, so a load that ends at once cannot be
    // missed.
    _stillLoading = static_cast<int>(items.size());
    _itemViews = InstantiateCopies(_itemTemplate, static_cast<int>(items.size()), _parent, *this, CountField());
    for (std::size_t index = 0; index < items.size(); ++index)
        _itemViews[index]->SetData(items[index], {this, [this] { --_stillLoading; }});
    if (!callback) return;
    // Polling also serves an empty collection: the count starts at 0, so the first check passes
    // although no view ever reports.
    _waiting = Subscribe(Stream::Frame, [this, callback] {
        if (_stillLoading > 0) return;
        _waiting.Cancel();
        OnItemsCreated.Invoke();
        callback();
    });
}

void ItemViewsListCreator::DestroyItemViews() {
    // Empties the list as it goes, so a second call finds nothing to do. Empty references are
    // skipped.
    for (; !_itemViews.empty(); _itemViews.pop_back()) {
        if (_itemViews.back()) _itemViews.back()->Destroy(false);
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
