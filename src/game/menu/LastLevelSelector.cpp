/*
 * Puts the level found by GetLastCompletedLevel into the game info at each enabling, replacing
 * whatever level was selected there before.
 */
#include "game/menu/LastLevelSelector.h"

#include "engine/Core.h"

namespace MainMenu {

using namespace engine;

void LastLevelSelector::Describe(Type<LastLevelSelector>& type) {
    type.ExecutionOrder(-10);  // before the labels that show the level
    DescribeCollection(type);
    type.Field("GameInfo", &LastLevelSelector::GameInfo);
}
ENGINE_REGISTER(LastLevelSelector);

void LastLevelSelector::Enabled() {
    GameInfo->LevelItemInfo = helpful::LevelItemHelper::GetLastCompletedLevel(*ItemInfoList());
}

}  // namespace MainMenu
