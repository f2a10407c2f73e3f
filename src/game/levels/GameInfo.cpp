#include "game/levels/GameInfo.h"

namespace Tavrolin::Scripts::DataAssets {

void GameInfo::Describe(engine::Type<GameInfo>& type) {
    type.Extends<NotUnloadableDataAsset>();
    type.Field("LevelItemInfo", &GameInfo::LevelItemInfo);
    type.Field("_levelsInfoList", &GameInfo::_levelsInfoList);
    type.Field("_endGameTimeScale", &GameInfo::_endGameTimeScale);
}
ENGINE_REGISTER(GameInfo);

void GameInfo::CompleteLevel() {
    const int next = LevelItemInfo->ID() + 1;
    helpful::LevelItemHelper::LevelCompleted(*LevelItemInfo);
    if (next < LevelCount()) SelectLevel(next);
}

void PlayerConstants::Describe(engine::Type<PlayerConstants>& type) {
    type.Field("_localizedName", &PlayerConstants::_localizedName);
    type.Field("_color", &PlayerConstants::_color);
}

}  // namespace Tavrolin::Scripts::DataAssets
