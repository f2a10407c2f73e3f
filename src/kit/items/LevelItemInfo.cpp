#include "kit/items/LevelItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

void LevelItemInfo::Describe(engine::Type<LevelItemInfo>& type) {
    type.Extends<ItemInfo>();
    type.Field("_defaultLevelItemState", &LevelItemInfo::_defaultLevelItemState);
    type.Field("_levelTemplate", &LevelItemInfo::_levelTemplate);
    // Read through a notation of the same name, which remembers where it was written: a template of another kind is
    // found only once it is loaded, and that fault belongs to this line.
    type.Notation("_levelTemplate", [](LevelItemInfo& info, const engine::Node& node, engine::Reader& reader) {
        engine::Codec<helpful::FastAssetReferenceSceneObject>::Read(info._levelTemplate, node, reader);
        info._levelTemplateAt = node.Where();
    });
    type.Field("IsMotorLevel", &LevelItemInfo::IsMotorLevel);
}
ENGINE_REGISTER(LevelItemInfo);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
