#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Phase.h"

namespace engine {
namespace {

constexpr float SilentDecibels = -80;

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
    return track == SoundTrack::Master ? master : master * OwnGain(_tracks.at(static_cast<size_t>(track)));
}

void AudioSystem::RunFrame() {
    _device->Collect(Time::UnscaledDelta());
    for (const Ref<AudioSource>& source : _sources) source->Advance(*this, Time::UnscaledDelta());
}

}  // namespace engine
