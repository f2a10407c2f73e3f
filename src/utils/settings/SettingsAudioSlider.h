#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace engine {
class AudioMixer;
class Slider;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Ties a slider that runs from 0 to 1 to a volume parameter of a mixer. The volume is saved when it is disabled.
class SettingsAudioSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> SliderController;
    engine::Ref<engine::AudioMixer> AudioGroup;
    std::string VolumeParameterName;
    std::string SaveKey;  ///< of the volume in decibels

    void Load();
    void Save();
    void OnSliderValueChanged(float value);

    /// 0 is -80 dB and 1 is 0 dB, with a straight line between; both clamp.
    static float NormalizedToDecibel(float value);
    static float DecibelToNormalized(float decibels);

    static void Describe(engine::Type<SettingsAudioSlider>& type);

protected:
    void Created() override { Load(); }
    void Enabled() override;
    void Started() override;
    void Disabled() override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
