/*
 * Gathers the shop items that are in one wanted state and hands a spawner one entry for each. The
 * routine collects the entries on its own and gives them over only when the whole list has been
 * walked, then spawns if asked to. The public fill lets the engine resume it frame by frame, while
 * the editor one steps it to its end within the call.
 */
#include "kit/shop/ShopItemInfoSpawnerFiller.h"

#include "kit/shop/ShopItemsHelper.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Others {

using namespace engine;

void ShopItemInfoSpawnerFiller::Describe(Type<ShopItemInfoSpawnerFiller>& type) {
    type.Field("_spawner", &ShopItemInfoSpawnerFiller::_spawner).Needed();
    type.Field("_fillOnAwake", &ShopItemInfoSpawnerFiller::_fillOnAwake);
    type.Field("_spawnAfterFill", &ShopItemInfoSpawnerFiller::_spawnAfterFill);
    type.Field("_objectToSpawnIndexAsTemplate", &ShopItemInfoSpawnerFiller::_objectToSpawnIndexAsTemplate,
               engine::ranges::Indices);
    type.Field("_lastObjectMustSpawn", &ShopItemInfoSpawnerFiller::_lastObjectMustSpawn);
    type.Field("_shopItemInfoList", &ShopItemInfoSpawnerFiller::_shopItemInfoList).Needed();
    type.Field("_shopItemStateToSpawn", &ShopItemInfoSpawnerFiller::_shopItemStateToSpawn);
    type.Operation("FillItemsInSpawner", &ShopItemInfoSpawnerFiller::FillItemsInSpawner);
}
ENGINE_REGISTER(ShopItemInfoSpawnerFiller);

void ShopItemInfoSpawnerFiller::Created() {
    if (_fillOnAwake) FillItemsInSpawner();
}

void ShopItemInfoSpawnerFiller::FillItemsInSpawnerEditor() {
    Routine fill = FillRoutine();
    while (fill.Step()) continue;
}

Routine ShopItemInfoSpawnerFiller::FillRoutine() {
    std::vector<helpful::ObjectToSpawn> entries;
    for (const Ref<helpful::ItemInfo>& listed : _shopItemInfoList->Objects()) {
        helpful::TemplateItemInfo& item = *listed.As<helpful::TemplateItemInfo>();
        if (!Qualifies(item)) continue;
        // The copy carries over every setting of the template entry that is not overwritten below.
        entries.push_back(_spawner->ObjectsToSpawn().at(_objectToSpawnIndexAsTemplate).Clone());
        entries.back().ObjectName = item.Name();
        entries.back().AssetReference = item.Template();
        co_await NextFrame();
    }
    // With no match the spawner's list is left alone, and `back()` is not called on an empty
    // vector.
    if (!entries.empty()) {
        if (_lastObjectMustSpawn) entries.back().SpawnProbability = 1;
        _spawner->SetObjectsToSpawn(std::move(entries));
    }
    if (_spawnAfterFill) _spawner->Spawn();
}

// Either state is enough. An item that is `NotPurchased` by default but saved as `Purchased`
// therefore qualifies for both of these states.
bool ShopItemInfoSpawnerFiller::Qualifies(helpful::TemplateItemInfo& item) const {
    if (!item.Template().IsExist()) return false;
    return helpful::ShopItemsHelper::GetShopItemState(item) == _shopItemStateToSpawn ||
           item.DefaultItemState() == _shopItemStateToSpawn;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Others
