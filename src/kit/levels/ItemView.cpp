/*
 * Fills a view's widgets from one item definition. SetData starts a coroutine that shows the
 * texts, then waits for the picture and after it the model, and finally marks the view as
 * initialized. Destroy hands an object to a second coroutine, which waits for that mark before it
 * releases the object. A subclass can run the base routine without the mark and set it after its
 * own work.
 */
#include "kit/levels/ItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/lifetime/Release.h"
#include "foundation/routines/RoutineController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

using namespace engine;

void ItemView::Describe(Type<ItemView>& type) {
    type.Field("_itemImage", &ItemView::_itemImage);
    type.Field("_itemModelParent", &ItemView::_itemModelParent);
    type.Field("_itemName", &ItemView::_itemName);
    type.Field("_itemID", &ItemView::_itemID);
    type.Field("_itemIDOffset", &ItemView::_itemIDOffset);
}
ENGINE_REGISTER(ItemView);

void ItemView::SetData(Item itemInfo, Callback<> callback) {
    // Must come before the new routine, so that a slow picture or model of the previous item
    // cannot land in the view after the new one.
    _load.Renew();
    helpful::RoutineController::StartRoutine(this, SetDataRoutine(itemInfo, true),
                                             fmt::format("{}_SetDataRoutine", InstanceId()), std::move(callback));
}

Routine ItemView::SetDataRoutine(Item itemInfo, bool initialize) {
    _isInitialized = false;
    _currentItemInfo = itemInfo;
    ShowTexts(*itemInfo);

    if (_itemImage && itemInfo->ItemImage().IsExist()) {
        const auto show = [this](Ref<Sprite> sprite) { _itemImage->SetSprite(sprite); };
        const auto loading = itemInfo->ItemImage().LoadAsync({_load, show});
        co_await loading;
    }
    if (_itemModelParent && itemInfo->ItemModel().IsExist()) {
        // Kept so that Destroy can later release the model without the view.
        const auto keep = [this](Ref<SceneObject> model) { _model = model; };
        // Asked for before the routine waits, as an asker names only what this thread does now.
        const auto loading = [&] {
            const LoadBudget::Asker asker(*itemInfo, "_itemModel");
            return itemInfo->ItemModel().InstantiateAsync(_itemModelParent, {_load, keep});
        }();
        co_await loading;
    }
    if (initialize) _isInitialized = true;
}

void ItemView::ShowTexts(const helpful::ItemInfo& item) {
    // The offset only changes the number on show: an ID of 0 with an offset of 1 reads "1".
    if (_itemID) _itemID->SetText(std::to_string(item.ID() + _itemIDOffset));
    if (!_itemName) return;
    if (item.LocalizedName().IsEmpty()) return _itemName->SetText(item.Name());
    item.LocalizedName().LookUp({_load, [this](const std::string& name) { _itemName->SetText(name); }});
}

void ItemView::Destroy(bool onlySpawnedContent) {
    if (!_currentItemInfo) return;
    // The exchange takes the present model out of the field at once, so a model that loads later
    // is not the one released.
    engine::StartRoutine(this,
                         ReleaseWhenLoaded(onlySpawnedContent ? std::exchange(_model, nullptr) : &GetSceneObject()));
}

// Waits a frame before its first check, so a SetData called straight after Destroy can clear the
// mark first. The old model then stays until the new item has loaded.
Routine ItemView::ReleaseWhenLoaded(Ref<SceneObject> object) {
    do {
        co_await NextFrame();
    } while (!_isInitialized);
    helpful::HelpersAndExtensions::Release(object);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI
