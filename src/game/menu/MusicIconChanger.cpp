/*
 * Swaps one image between two sprites as a slider moves: a value above zero gives the on sprite,
 * zero the off one. Start-up both subscribes and applies the current value, so the icon is right
 * before the first move.
 */
#include "game/menu/MusicIconChanger.h"

#include "engine/Core.h"

namespace MainMenu::UI {

using namespace engine;

void MusicIconChanger::Describe(Type<MusicIconChanger>& type) {
    type.ExecutionOrder(10);  // after the slider has been given the saved volume
    type.Field("VolumeSlider", &MusicIconChanger::VolumeSlider).Needed();
    type.Field("MusicOnSprite", &MusicIconChanger::MusicOnSprite);
    type.Field("MusicOffSprite", &MusicIconChanger::MusicOffSprite);
    type.Field("MusicIconImage", &MusicIconChanger::MusicIconImage);
}
ENGINE_REGISTER(MusicIconChanger);

void MusicIconChanger::Started() {
    VolumeSlider->OnValueChanged.Add({this, &MusicIconChanger::Follow});
    Follow(VolumeSlider->Value());
}

}  // namespace MainMenu::UI
