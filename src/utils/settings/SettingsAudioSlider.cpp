/*
 * Carries a volume between a slider, a mixer parameter and the save data. The slider works from 0
 * to 1, while the mixer and the save hold decibels, so values are converted on the way in and out.
 * Created loads the saved value, Enabled starts listening and Disabled saves.
 */
#include "utils/settings/SettingsAudioSlider.h"

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

constexpr float MinDecibels = -80;

}  // namespace

void SettingsAudioSlider::Describe(Type<SettingsAudioSlider>& type) {
    type.Field("SliderController", &SettingsAudioSlider::SliderController).Needed();
    type.Field("AudioGroup", &SettingsAudioSlider::AudioGroup);
    type.Field("VolumeParameterName", &SettingsAudioSlider::VolumeParameterName);
    type.Field("SaveKey", &SettingsAudioSlider::SaveKey);
    type.Operation("Load", &SettingsAudioSlider::Load);
    type.Operation("Save", &SettingsAudioSlider::Save);
    type.Operation("OnSliderValueChanged", &SettingsAudioSlider::OnSliderValueChanged);
}
ENGINE_REGISTER(SettingsAudioSlider);

void SettingsAudioSlider::Enabled() {
    SliderController->OnValueChanged.Add({this, &SettingsAudioSlider::OnSliderValueChanged});
}

void SettingsAudioSlider::Started() {
    // Pushes the value once by hand, because one loaded before the listener was added raises no
    // call to it.
    OnSliderValueChanged(SliderController->Value());
}

void SettingsAudioSlider::Disabled() {
    if (!SliderController) return;
    SliderController->OnValueChanged.RemoveAll(this);
    Save();
}

void SettingsAudioSlider::Load() {
    // Without a saved value the default of 0 dB becomes 1, which is full volume.
    SliderController->SetValue(DecibelToNormalized(SaveController::Load(SaveKey, 0.0f)));
}

void SettingsAudioSlider::Save() {
    SaveController::Save(SaveKey, NormalizedToDecibel(SliderController->Value()));
}

void SettingsAudioSlider::OnSliderValueChanged(float value) {
    AudioGroup->SetParameter(VolumeParameterName, NormalizedToDecibel(value));
}

float SettingsAudioSlider::NormalizedToDecibel(float value) {
    // Half way, 0.5 gives -40 dB, and DecibelToNormalized turns -40 back into 0.5.
    return Lerp(MinDecibels, 0, value);
}

float SettingsAudioSlider::DecibelToNormalized(float decibels) {
    return InverseLerp(MinDecibels, 0, decibels);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
