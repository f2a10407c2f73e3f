/*
 * Looks a parameter name up to find its track, and reads or writes that track's decibels in
 * AudioSystem, so mixers that name the same track share one level.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Core.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("Parameters", &AudioMixer::Parameters);
}
ENGINE_REGISTER(AudioMixer);

void AudioMixer::SetParameter(const std::string& name, float decibels) const {
    if (!Parameters.contains(name)) return Log::Error("the mixer {} has no parameter '{}'", AssetName(), name);
    // Stored as given: the system turns it into a factor when it works out the gain, and takes -80
    // or less as silence.
    Service<AudioSystem>().Track(Parameters.at(name)).MixerDecibels = decibels;
}

std::optional<float> AudioMixer::Parameter(const std::string& name) const {
    if (!Parameters.contains(name)) return std::nullopt;
    return Service<AudioSystem>().Track(Parameters.at(name)).MixerDecibels;
}

}  // namespace engine
