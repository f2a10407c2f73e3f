/*
 * Writes the level label and keeps it current while the component is enabled. Every route ends in
 * Draw, which reads the level from the game info and, if a library is set, adds the selected
 * vehicle of that level's kind.
 */
#include "game/menu/CurrentLevelDrawer.h"

#include "engine/Core.h"
#include "game/garage/CarChanger.h"

namespace MainMenu::UI {

using namespace engine;

void CurrentLevelDrawer::Describe(Type<CurrentLevelDrawer>& type) {
    type.Field("_gameInfo", &CurrentLevelDrawer::_gameInfo).Needed();
    type.Field("_levelTextField", &CurrentLevelDrawer::_levelTextField);
    type.Field("_library", &CurrentLevelDrawer::_library);
}
ENGINE_REGISTER(CurrentLevelDrawer);

void CurrentLevelDrawer::Enabled() {
    // Showing an owned vehicle selects it, and buying one does too.
    _carChanger = FindInScene<Manager::CarChanger>();
    // The changer is looked up at each enabling and may be absent; the label is then drawn only by
    // Enabled and Started.
    if (_carChanger) _carChanger->OnCarChanged.Add({this, &CurrentLevelDrawer::Redraw});
    Draw();
}

void CurrentLevelDrawer::Disabled() {
    if (_carChanger) _carChanger->OnCarChanged.RemoveAll(this);
}

void CurrentLevelDrawer::Draw() {
    const int number = _gameInfo->LevelItemInfo ? _gameInfo->LevelItemInfo->ID() + 1 : 1;
    if (!_gameInfo->LevelItemInfo) _gameInfo->SelectLastOpenedLevel();
    std::string text = fmt::format("Level {}", number);
    if (_library && _gameInfo->LevelItemInfo) {
        const auto kind =
            _gameInfo->LevelItemInfo->IsMotorLevel ? Data::VehicleType::Motorcycle : Data::VehicleType::Car;
        // The list is checked first, so no selected vehicle is asked for when the library has none
        // of that kind.
        if (!_library->Of(kind).empty()) text += " · " + _library->GetSelectedCarData(kind)->ShownName();
    }
    _levelTextField->SetText(text);
}

}  // namespace MainMenu::UI
