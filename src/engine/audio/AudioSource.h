#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundTrack.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

class AudioSystem;

/// Plays a clip, and any number of one-shots over it. Disabling it stops them all. Loops on the Sfx track, such as
/// engines and tyres, are held while the time scale is 0. Each clip or one-shot that plays takes one of the world's
/// voices. A passing effect that finds them all taken is not played, with one warning, and play goes on; a held clip,
/// music or a loop such as an engine, which is asked for only once, takes the voice of the effect that has played
/// longest.
class AudioSource : public Component {
public:
    bool PlayOnStart = true;  ///< plays its clip whenever it is enabled
    bool Loop = false;
    SoundTrack Track = SoundTrack::Sfx;
    float SpatialBlend = 0;   ///< 0 is heard alike everywhere, 1 comes from the object
    float MinDistance = 6;    ///< m; full volume within, and half at twice the distance
    float MaxDistance = 150;  ///< m; silent beyond

    /// Plays a clip once on the Sfx track, from an object that goes when the clip ends. No clip plays nothing, and
    /// makes no object, and neither does a clip that finds the world's voices all taken.
    static Ref<AudioSource> PlayClipAt(Ref<AudioClip> clip, Vector3 position, float volume = 1, float spatialBlend = 1);
    /// Whether the world has a voice left for one more passing effect. When it has not, `clip` is left out with the
    /// warning.
    static bool HasVoiceFor(const AudioClip& clip);
    /// Whether the clip of a source on `track` that loops or not is held: music, or a loop. Other sounds pass.
    static bool IsHeldClip(SoundTrack track, bool loops) { return loops || track == SoundTrack::Music; }

    Ref<AudioClip> Clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void SetClip(Ref<AudioClip> clip);

    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume) { _volume = volume > 0 ? Clamp01(volume) : 0; }

    float Pitch() const { return _pitch; }
    /// The playback rate. At 0 or below the sound is held, and still counts as playing.
    void SetPitch(float pitch) { _pitch = std::isfinite(pitch) ? pitch : 0; }

    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    /// Starts the clip from its beginning. A source that is disabled or inactive plays nothing.
    void Play();
    /// Plays a clip once, over whatever else plays, at the source's volume times `volume`. No clip plays nothing.
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot plays.
    bool IsPlaying() const { return !_voices.empty(); }

    static void Describe(Type<AudioSource>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class AudioSystem;

    struct Voice {
        std::shared_ptr<const SoundData> Sound;
        bool IsOneShot = false;
        float Volume = 1;
        double Position = 0;                     ///< s into the sound
        std::optional<AudioDevice::VoiceId> Id;  ///< from the end of the first frame on, when its settings are final
    };

    bool HoldsClip(bool isOneShot) const { return !isOneShot && IsHeldClip(Track, Loop); }
    bool IsHeld(const Voice& voice) const { return HoldsClip(voice.IsOneShot); }
    void PlayOnce(Ref<AudioClip> clip) { PlayOneShot(clip); }
    void Start(Ref<AudioClip> clip, bool isOneShot, float volume);
    void StopVoices(bool oneShotsToo);
    /// Gives back the voices that have ended.
    void GiveBackVoices();
    void Advance(const AudioSystem& system, float seconds);
    VoiceSettings HeardThrough(const AudioSystem& system) const;

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _muted = false;
    std::vector<Voice> _voices;
    Share _voiceShare{LoadBudget::Voices};
};

}  // namespace engine
