#pragma once

#include <array>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundTrack.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;

/// The mix, through `Service<AudioSystem>()`: tracks, the listener and the device. Once a frame it advances the sources
/// on unscaled time and tells the device how they sound.
class AudioSystem {
public:
    float ListenerVolume = 1;     ///< over everything
    bool ListenerPaused = false;  ///< holds every sound where it is

    AudioSystem();

    /// Replaces the null device. Call it before anything plays.
    void SetDevice(std::unique_ptr<AudioDevice> device) { _device = std::move(device); }
    AudioDevice& Device() const { return *_device; }

    TrackSettings& Track(SoundTrack track) { return _tracks.at(static_cast<size_t>(track)); }
    /// All that scales a sound on this track: the track, the master track and the listener's volume.
    float GainOf(SoundTrack track) const;

    /// The listener that was enabled last. Without one, no sound has a place.
    Ref<AudioListener> Listener() const { return _listeners.empty() ? Ref<AudioListener>() : _listeners.back(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    void RunFrame();
    /// Stops the passing effect that has played longest, anywhere in the world, to give its voice to a held clip.
    /// False when nothing plays one.
    bool EndLongestEffect();

    std::unique_ptr<AudioDevice> _device = std::make_unique<NullAudioDevice>();
    std::array<TrackSettings, SoundTrackCount> _tracks;
    std::vector<Ref<AudioListener>> _listeners;
    std::vector<Ref<AudioSource>> _sources;
    Lifeline _lifeline;
};

}  // namespace engine
