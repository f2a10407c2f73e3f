#pragma once

#include "kit/items/ItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// One level of the levels mode. Its `ID` is its place in the list.
class LevelItemInfo : public ItemInfo {
public:
    bool IsMotorLevel = false;  ///< driven on a motorcycle

    /// The state before anything has been saved for it.
    helpful::LevelItemStates DefaultLevelItemState() const { return _defaultLevelItemState; }
    helpful::FastAssetReferenceSceneObject& LevelTemplate() { return _levelTemplate; }
    void SetLevelTemplate(helpful::FastAssetReferenceSceneObject reference) { _levelTemplate = std::move(reference); }

    static void Describe(engine::Type<LevelItemInfo>& type);

private:
    helpful::LevelItemStates _defaultLevelItemState = helpful::LevelItemStates::Closed;
    helpful::FastAssetReferenceSceneObject _levelTemplate;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
