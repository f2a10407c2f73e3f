/*
 * Picks the car or motorcycle sprite from the level held in GameInfo when the object is enabled,
 * so a later change of level shows at the next enabling.
 */
#include "game/menu/VehicleTypeInconSetter.h"

#include "engine/Core.h"

namespace MainMenu::UI {

using namespace engine;

void VehicleTypeInconSetter::Describe(Type<VehicleTypeInconSetter>& type) {
    type.Field("CarSprite", &VehicleTypeInconSetter::CarSprite);
    type.Field("MotorcycleSprite", &VehicleTypeInconSetter::MotorcycleSprite);
    type.Field("VehicleTypeIcon", &VehicleTypeInconSetter::VehicleTypeIcon);
    type.Field("GameInfo", &VehicleTypeInconSetter::GameInfo).Needed();
    type.Field("Reverse", &VehicleTypeInconSetter::Reverse);
}
ENGINE_REGISTER(VehicleTypeInconSetter);

void VehicleTypeInconSetter::Enabled() {
    // With no level set, the icon keeps the sprite it has.
    if (!GameInfo->LevelItemInfo) return;
    // Reverse flips the test: a motorcycle level with Reverse true compares equal and gets the car
    // sprite.
    VehicleTypeIcon->SetSprite(GameInfo->LevelItemInfo->IsMotorLevel != Reverse ? MotorcycleSprite : CarSprite);
}

}  // namespace MainMenu::UI
