#include "kit/items/LevelItemInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

void LevelItemInfo::Describe(engine::Type<LevelItemInfo>& type) {
    type.Extends<ItemInfo>();
    type.Field("_defaultLevelItemState", &LevelItemInfo::_defaultLevelItemState);
    type.Field("_levelTemplate", &LevelItemInfo::_levelTemplate);
    type.Field("IsMotorLevel", &LevelItemInfo::IsMotorLevel);
}
ENGINE_REGISTER(LevelItemInfo);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos
