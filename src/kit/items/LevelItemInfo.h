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
    /// "file:line" of the template as content names it; empty for one set at run time.
    const std::string& LevelTemplateAt() const { return _levelTemplateAt; }

    static void Describe(engine::Type<LevelItemInfo>& type);

private:
    helpful::LevelItemStates _defaultLevelItemState = helpful::LevelItemStates::Closed;
    helpful::FastAssetReferenceSceneObject _levelTemplate;
    std::string _levelTemplateAt;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
