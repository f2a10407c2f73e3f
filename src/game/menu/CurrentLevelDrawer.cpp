#include "game/menu/CurrentLevelDrawer.h"

#include "engine/Core.h"

namespace MainMenu::UI {

using namespace engine;

void CurrentLevelDrawer::Describe(Type<CurrentLevelDrawer>& type) {
    type.Field("_gameInfo", &CurrentLevelDrawer::_gameInfo).Needed();
    type.Field("_levelTextField", &CurrentLevelDrawer::_levelTextField);
}
ENGINE_REGISTER(CurrentLevelDrawer);

void CurrentLevelDrawer::Draw() {
    const int number = _gameInfo->LevelItemInfo ? _gameInfo->LevelItemInfo->ID() + 1 : 1;
    if (!_gameInfo->LevelItemInfo) _gameInfo->SelectLastOpenedLevel();
    _levelTextField->SetText(fmt::format("Level {}", number));
}

}  // namespace MainMenu::UI
