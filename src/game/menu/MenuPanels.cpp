/*
 * Connects the menu's small labels, icons and choices to the game info, the saved values and the
 * music slider. The level selector writes the level into the game info, and the level label and
 * the vehicle icon read it from there, which is why the selector is given an earlier execution
 * order. The score and the endless vehicle go through the save controller instead.
 */
#include "game/menu/MenuPanels.h"

#include "foundation/saving/SaveController.h"
#include "game/economy/BalanceManager.h"
#include "game/garage/VehicleType.h"

namespace MainMenu {

using namespace engine;
using helpful::SaveController;

void LastLevelSelector::Describe(Type<LastLevelSelector>& type) {
    type.ExecutionOrder(-10);  // before the labels that show the level
    DescribeCollection(type);
    type.Field("GameInfo", &LastLevelSelector::GameInfo);
}
ENGINE_REGISTER(LastLevelSelector);

// Runs at every enabling, so returning to the menu object selects the level anew.
void LastLevelSelector::Enabled() {
    GameInfo->LevelItemInfo = helpful::LevelItemHelper::GetLastCompletedLevel(*ItemInfoList());
}

namespace UI {

void CurrentLevelDrawer::Describe(Type<CurrentLevelDrawer>& type) {
    type.Field("_gameInfo", &CurrentLevelDrawer::_gameInfo);
    type.Field("_levelTextField", &CurrentLevelDrawer::_levelTextField);
}
ENGINE_REGISTER(CurrentLevelDrawer);

void CurrentLevelDrawer::Draw() {
    // IDs count from 0 and the label from 1: an ID of 4 is shown as Level 5.
    const int number = _gameInfo->LevelItemInfo ? _gameInfo->LevelItemInfo->ID() + 1 : 1;
    if (!_gameInfo->LevelItemInfo) _gameInfo->SelectLastOpenedLevel();
    _levelTextField->SetText(fmt::format("Level {}", number));
}

void VehicleTypeInconSetter::Describe(Type<VehicleTypeInconSetter>& type) {
    type.Field("CarSprite", &VehicleTypeInconSetter::CarSprite);
    type.Field("MotorcycleSprite", &VehicleTypeInconSetter::MotorcycleSprite);
    type.Field("VehicleTypeIcon", &VehicleTypeInconSetter::VehicleTypeIcon);
    type.Field("GameInfo", &VehicleTypeInconSetter::GameInfo);
    type.Field("Reverse", &VehicleTypeInconSetter::Reverse);
}
ENGINE_REGISTER(VehicleTypeInconSetter);

void VehicleTypeInconSetter::Enabled() {
    // Without a level the icon keeps the sprite it already has.
    if (!GameInfo->LevelItemInfo) return;
    // The inequality flips the choice when Reverse is set: a motorcycle level gives true != true,
    // which is false, and so the car sprite.
    VehicleTypeIcon->SetSprite(GameInfo->LevelItemInfo->IsMotorLevel != Reverse ? MotorcycleSprite : CarSprite);
}

void HighScoreDrawer::Describe(Type<HighScoreDrawer>& type) {
    type.Field("ScoreText", &HighScoreDrawer::ScoreText);
}
ENGINE_REGISTER(HighScoreDrawer);

void HighScoreDrawer::Draw() {
    // A missing score loads as 0, and rounding leaves no fraction in the text.
    ScoreText->SetText(
        std::to_string(Morvane::Scripts::Manager::RoundedAmount(SaveController::Load(HIGH_SCORE_KEY, 0.0f))));
}

void EndlessVehicleSelector::Describe(Type<EndlessVehicleSelector>& type) {
    type.Operation("SetCar", &EndlessVehicleSelector::SetCar);
    type.Operation("SetMotorcycle", &EndlessVehicleSelector::SetMotorcycle);
}
ENGINE_REGISTER(EndlessVehicleSelector);

// Saved by name, not by number, because the spawner parses the text back into the enum.
void EndlessVehicleSelector::SetCar() {
    SaveController::Save(SAVEKEY, EnumName(Data::VehicleType::Car));
}

void EndlessVehicleSelector::SetMotorcycle() {
    SaveController::Save(SAVEKEY, EnumName(Data::VehicleType::Motorcycle));
}

void MusicIconChanger::Describe(Type<MusicIconChanger>& type) {
    type.ExecutionOrder(10);  // after the slider has been given the saved volume
    type.Field("VolumeSlider", &MusicIconChanger::VolumeSlider);
    type.Field("MusicOnSprite", &MusicIconChanger::MusicOnSprite);
    type.Field("MusicOffSprite", &MusicIconChanger::MusicOffSprite);
    type.Field("MusicIconImage", &MusicIconChanger::MusicIconImage);
}
ENGINE_REGISTER(MusicIconChanger);

void MusicIconChanger::Started() {
    VolumeSlider->OnValueChanged.Add({this, &MusicIconChanger::Follow});
    // The event reports only later changes, so the icon is set once from the volume the slider
    // already has. This relies on the execution order above; run earlier, it would read the slider
    // before the saved volume arrived.
    Follow(VolumeSlider->Value());
}

}  // namespace UI
}  // namespace MainMenu
