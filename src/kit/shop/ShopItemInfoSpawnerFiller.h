#pragma once

#include "kit/items/ItemInfoList.h"
#include "utils/spawning/Spawner.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Others {

/// Fills a spawner with the templates of the shop items that are in one state.
class ShopItemInfoSpawnerFiller : public engine::Component {
public:
    /// Takes a frame for each item.
    void FillItemsInSpawner() { StartRoutine(FillRoutine()); }
    /// All at once.
    void FillItemsInSpawnerEditor();

    static void Describe(engine::Type<ShopItemInfoSpawnerFiller>& type);

protected:
    void Created() override;

private:
    engine::Routine FillRoutine();
    bool Qualifies(helpful::TemplateItemInfo& item) const;

    engine::Ref<helpful::Spawner> _spawner;
    bool _fillOnAwake = true;
    bool _spawnAfterFill = true;            ///< also when no item qualified, with the spawner's own entries
    int _objectToSpawnIndexAsTemplate = 0;  ///< the spawner's entry that is copied for each item
    bool _lastObjectMustSpawn = false;
    engine::Ref<helpful::ItemInfoList> _shopItemInfoList;                                 ///< of `TemplateItemInfo`s
    helpful::ShopItemState _shopItemStateToSpawn = helpful::ShopItemState::NotPurchased;  ///< as saved, or by default
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Others
