/*
 * Runs the mix: in each Audio phase the device first frees what has fallen silent, then the
 * enabled sources advance and ask GainOf for the level of their track. A source that finds the
 * voice budget full can have an effect ended here.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Phase.h"

namespace engine {
namespace {

constexpr float SilentDecibels = -80;

// Every 20 decibels are a factor of ten: -20 gives 0.1, and -6 about 0.5.
float OwnGain(const TrackSettings& track) {
    if (track.Muted || track.MixerDecibels <= SilentDecibels) return 0;
    return track.Volume * std::pow(10.0f, track.MixerDecibels / 20);
}

}  // namespace

AudioSystem::AudioSystem() {
    OnPhase(Phase::Audio).Add({_lifeline, [this] { RunFrame(); }});
}

float AudioSystem::GainOf(SoundTrack track) const {
    const float master = ListenerVolume * OwnGain(_tracks[static_cast<size_t>(SoundTrack::Master)]);
    // The master track is returned as it is, or its own gain would count twice.
    return track == SoundTrack::Master ? master : master * OwnGain(_tracks.at(static_cast<size_t>(track)));
}

void AudioSystem::RunFrame() {
    // Comes before the sources, so that sounds starting this frame can reuse the voices it frees.
    _device->Collect(Time::UnscaledDelta());
    for (const Ref<AudioSource>& source : _sources) source->Advance(*this, Time::UnscaledDelta());
}

// Compares seconds into the sound, so an effect held at pitch 0 does not age. On a tie the first
// one found goes.
bool AudioSystem::EndLongestEffect() {
    AudioSource* longest = nullptr;
    std::size_t voice = 0;
    for (const Ref<AudioSource>& source : _sources)
        for (std::size_t index = 0; index < source->_voices.size(); ++index)
            if (!source->IsHeld(source->_voices[index]) &&
                (!longest || source->_voices[index].Position > longest->_voices[voice].Position)) {
                longest = source.Get();
                voice = index;
            }
    if (!longest) return false;
    if (const auto id = longest->_voices[voice].Id) _device->Stop(*id);
    longest->_voices.erase(longest->_voices.begin() + static_cast<std::ptrdiff_t>(voice));
    // Must happen before returning, as the caller tries for the freed share at once.
    longest->GiveBackVoices();
    return true;
}

}  // namespace engine
